// The quoted-field and line reader of the data files. The input's first
// byte chooses which fields are read as numbers, so both readers meet every
// kind of damage; then the rest is split into fields, written back quoted
// and read again, which must give the same fields.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/quoted_fields.h"
#include "files/text_file.h"

namespace {

void readEverything(std::string_view content, unsigned numberMask) {
    brevane::files::FieldReader reader(content);
    std::string text;
    int number = 0;
    for (unsigned field = 0;; ++field) {
        const bool asNumber = (numberMask >> (field % 8)) & 1U;
        if (!(asNumber ? reader.readInteger(number) : reader.readText(text))) break;
        if (number < -32768 || number > 32767) std::abort();
        // Each field takes at least one byte, so the loop always ends.
        if (field > content.size()) std::abort();
    }
}

// Pieces of the content cut at NUL bytes, as the texts of one record.
std::vector<std::string> pieces(std::string_view content) {
    std::vector<std::string> out(1);
    for (char c : content) {
        if (c == '\0')
            out.emplace_back();
        else
            out.back() += c == '"' ? '\'' : c;
    }
    return out;
}

void roundTrip(std::string_view content) {
    const std::vector<std::string> texts = pieces(content);
    std::vector<std::string> written;
    for (const std::string& text : texts)
        written.push_back(brevane::files::quoted(text));
    const std::string line = brevane::files::joinFields(written);
    brevane::files::FieldReader reader(line);
    for (const std::string& text : texts) {
        std::string back;
        if (!reader.readText(back) || back != text) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
    readEverything(content, data[0]);
    for (const std::string& line : brevane::files::splitLines(std::string(content)))
        if (line.find('\n') != std::string::npos) std::abort();
    roundTrip(content);
    return 0;
}
