// The header parser and the text reader over arbitrary lines: the first
// line stands for the matched DE or R line (passed over as the search
// passes it), the first byte chooses the
// search kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "traffic/header_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        lines.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    const bool byNumber = size > 0 && (data[0] & 1) != 0;
    brevane::LineList source(std::vector<std::string>(lines.begin() + 1, lines.end()));
    brevane::Marsgram marsgram;
    brevane::HeaderOutcome outcome = brevane::parseMessageHeader(source, byNumber, marsgram);
    if (outcome.textFollows) brevane::readMessageText(source, marsgram);
    return 0;
}
