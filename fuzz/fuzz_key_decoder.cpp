// Any bytes a terminal may send, fed to the key decoder in reads at times
// the input picks, with sequences from a terminfo entry that the input
// gives too: it must never read out of range, every key it gives must be
// a key the program can be handed, and once every wait has passed nothing
// may be left waiting.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminfo_keys.h"

namespace {

// The input up to its first NUL byte, split at newlines, gives the
// terminal's strings for the program's keys in their order.
std::vector<brevane::TerminfoKey> terminfoStrings(std::string_view& input) {
    const std::size_t end = input.find('\0');
    std::string_view entry = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    std::vector<brevane::TerminfoKey> strings;
    for (const auto& name : brevane::terminfoKeyNames()) {
        if (entry.empty()) break;
        const std::size_t line = entry.find('\n');
        strings.push_back({name.key, std::string(entry.substr(0, line))});
        entry.remove_prefix(line == std::string_view::npos ? entry.size() : line + 1);
    }
    return strings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the locale and the escape delay.
    const bool utf8 = (data[0] & 1) != 0;
    const std::chrono::milliseconds delay(data[0] >> 1);
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    brevane::KeyDecoder decoder(utf8, delay, brevane::addedKeySequences(terminfoStrings(input)));
    // Then reads: a byte of time since the last read (in ms), a byte of
    // length, and that many bytes; the waits that pass between are let go.
    brevane::KeyDecoder::Time now{};
    while (input.size() >= 2) {
        now += std::chrono::milliseconds(static_cast<std::uint8_t>(input[0]) * 4);
        const std::size_t length = static_cast<std::uint8_t>(input[1]);
        input.remove_prefix(2);
        const std::string_view bytes = input.substr(0, length);
        input.remove_prefix(bytes.size());
        while (decoder.deadline() && *decoder.deadline() <= now)
            decoder.expire(*decoder.deadline());
        decoder.feed(bytes, now);
    }
    for (int i = 0; i < 3 && decoder.deadline(); ++i)
        decoder.expire(*decoder.deadline());
    while (auto key = decoder.next()) {
        const bool extended = key->code == 0 && key->scan > 0 && key->scan < 256;
        const bool character = key->code > 0 && key->code < 256 && key->scan == 0;
        if (!extended && !character) std::abort();
    }
    if (decoder.waiting()) std::abort();
    return 0;
}
