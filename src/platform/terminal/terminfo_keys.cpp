/*
 * Turns the key strings of a terminal's entry into extra sequences for the key decoder. The table
 * of names pairs each capability with its key, and addedKeySequences filters the strings read for
 * them, dropping unusable ones and repeats. Its order matters, as the earlier key wins a shared
 * string.
 */
#include "terminfo_keys.h"

#include <algorithm>
#include <array>

namespace brevane {

namespace {

constexpr Key scan(int code) {
    return keys::extended(code);
}

// The keypad's corners are Home, PgUp, End and PgDn, as on the PC without
// Num Lock; its middle is the 5 the built-in table gives it too.
constexpr auto names = std::to_array<TerminfoKeyName>({
    {"kf1", scan(keys::ScanF1)},
    {"kf2", scan(keys::ScanF2)},
    {"kcuu1", scan(keys::ScanUp)},
    {"kcud1", scan(keys::ScanDown)},
    {"kcub1", scan(keys::ScanLeft)},
    {"kcuf1", scan(keys::ScanRight)},
    {"khome", scan(keys::ScanHome)},
    {"kend", scan(keys::ScanEnd)},
    {"kpp", scan(keys::ScanPageUp)},
    {"knp", scan(keys::ScanPageDown)},
    {"kbs", keys::ascii(keys::Backspace)},
    {"ka1", scan(keys::ScanHome)},
    {"ka3", scan(keys::ScanPageUp)},
    {"kb2", keys::ascii('5')},
    {"kc1", scan(keys::ScanEnd)},
    {"kc3", scan(keys::ScanPageDown)},
    {"kent", keys::ascii(keys::Enter)},
});

// Esc is checked and cut off first, as the decoder's tables hold the bytes after it. A one-byte
// string, such as a Backspace of 0x7f, fails the size test, and so does an empty one before
// front() could read it.
bool usable(std::string_view string) {
    if (string.size() < 2 || string.front() != '\x1b') return false;
    const std::string_view bytes = string.substr(1);
    return bytes.size() <= LongestSequence && isWholeSequence(bytes) && !builtInKey(bytes);
}

} // namespace

std::span<const TerminfoKeyName> terminfoKeyNames() {
    return names;
}

std::vector<KeySequence> addedKeySequences(const std::vector<TerminfoKey>& strings) {
    std::vector<KeySequence> added;
    for (const TerminfoKey& entry : strings) {
        if (!usable(entry.string)) continue;
        const std::string bytes = entry.string.substr(1);
        // Compared without the Esc, against what has been accepted so far; a refused string
        // therefore never blocks a later one.
        const bool taken = std::any_of(added.begin(), added.end(),
                                       [&](const KeySequence& s) { return s.bytes == bytes; });
        if (!taken) added.push_back({bytes, entry.key});
    }
    return added;
}

} // namespace brevane
