// The printer code editor parses whatever the operator types. A parsed
// code never holds a double quote, and what the item screen shows of it
// reads back as the same code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "setup/code_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view typed(reinterpret_cast<const char*>(data), size);
    std::optional<std::string> code = brevane::parseCodeEntry(typed);
    if (!code) return 0;
    if (code->find('"') != std::string::npos) std::abort();
    // An empty code shows as "<BLANK>", which is not typed back.
    if (!code->empty() && brevane::parseCodeEntry(brevane::codeDisplayText(*code)) != code)
        std::abort();
    return 0;
}
