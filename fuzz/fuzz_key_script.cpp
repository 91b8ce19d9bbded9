// The key scripts of the headless platform. A script with an unknown key
// name is refused with std::invalid_argument; any other way out is a fault,
// and so is a script without names that does not give one key per byte.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/headless/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    try {
        const auto keys = brevane::parseKeyScript(script);
        if (script.find('<') == std::string_view::npos && keys.size() != size) std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
