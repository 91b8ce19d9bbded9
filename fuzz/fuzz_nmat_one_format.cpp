// The NMAT ONE layout over two arbitrary received lines, split at the
// first line end of the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "traffic/nmat_one_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\n');
    const std::string_view line1 = input.substr(0, end);
    const std::string_view line2 =
        end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    (void)brevane::nmatOneLayout(line1, line2);
    return 0;
}
