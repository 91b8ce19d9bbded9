// Any bytes a terminal may send, fed to the key decoder in two reads with
// the escape delay passing now and then: it must never read out of range,
// and every key it gives must be a key the program can be handed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the locale and where the reads are cut.
    const bool utf8 = (data[0] & 1) != 0;
    const std::size_t cut = size > 1 ? data[0] % size : 0;
    std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    brevane::KeyDecoder decoder(utf8);
    decoder.feed(bytes.substr(0, std::min(cut, bytes.size())));
    if ((data[0] & 2) != 0) decoder.expire();
    decoder.feed(bytes.substr(std::min(cut, bytes.size())));
    decoder.expire();
    while (auto key = decoder.next()) {
        const bool extended = key->code == 0 && key->scan > 0 && key->scan < 256;
        const bool character = key->code > 0 && key->code < 256 && key->scan == 0;
        if (!extended && !character) std::abort();
    }
    if (decoder.waiting()) std::abort();
    return 0;
}
