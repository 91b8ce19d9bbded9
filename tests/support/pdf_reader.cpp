#include "pdf_reader.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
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

// The command's standard output; nullopt when it could not run or failed.
std::optional<std::string> output(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string text;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        text.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

} // namespace

std::optional<std::string> pdfTool(const std::string& tool, const std::string& options,
                                   const std::filesystem::path& file) {
    // Every document read back is first checked against the PDF rules
    // themselves, beyond what a forgiving reader puts up with; a warning
    // fails the check too.
    const std::string checked = "qpdf --check " + quoted(file.string()) + " 2>&1";
    if (!output(checked)) {
        ADD_FAILURE() << file << " fails qpdf --check:\n"
                      << output(checked + "; true").value_or("");
        return std::nullopt;
    }
    // pdftotext writes its text to standard output when named "-".
    return output(tool + " " + options + " " + quoted(file.string()) +
                  (tool == "pdftotext" ? " -" : "") + " 2>/dev/null");
}

std::string popplerMissing() {
    for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm", "qpdf"}) {
        const std::string check = std::string("command -v ") + tool + " >/dev/null 2>&1";
        if (std::system(check.c_str()) != 0)
            return std::string(tool) + " (poppler-utils, qpdf) is not installed";
    }
    return "";
}

} // namespace brevane::testing
