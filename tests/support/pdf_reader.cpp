#include "pdf_reader.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace brevane::testing {

namespace {

// The file's name quoted for the shell; temporary paths hold no quote,
// but a name that did would still reach the tool whole.
std::string quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::optional<std::string> pdfTool(const std::string& tool, const std::string& options,
                                   const std::filesystem::path& file) {
    // pdftotext writes its text to standard output when named "-".
    const std::string command = tool + " " + options + " " + quoted(file.string()) +
                                (tool == "pdftotext" ? " -" : "") + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

std::string popplerMissing() {
    for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext"}) {
        const std::string check = std::string("command -v ") + tool + " >/dev/null 2>&1";
        if (std::system(check.c_str()) != 0)
            return std::string(tool) + " (poppler-utils) is not installed";
    }
    return "";
}

} // namespace brevane::testing
