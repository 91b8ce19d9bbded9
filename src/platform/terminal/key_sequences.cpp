/*
 * Holds the built-in key sequences and the grammar that tells where a sequence ends, all without
 * the leading Esc. The two are separate: nextSequenceStep judges only the form, so a sequence no
 * key belongs to is still read to its end, and builtInKey then finds nothing for it. KeyDecoder
 * steps through arriving bytes with the first and looks the result up with the second.
 */
#include "key_sequences.h"

#include <algorithm>
#include <array>

namespace brevane {

namespace {

// The bytes are a view of a string literal, which lives as long as the program, so the table can
// be constexpr and own nothing.
struct Sequence {
    std::string_view bytes;
    Key key;
};

constexpr Key scan(int code) {
    return keys::extended(code);
}

// What the terminals send for the keys the program knows, Esc left off.
// CSI forms ("[") are the normal cursor mode and the editing keys; SS3
// forms ("O") the application cursor and keypad modes, where the keypad
// gives its digits and signs whatever the terminfo entry calls them (a
// vt100 entry names keypad 1 "upper left"). The keypad's 5 without Num
// Lock has no DOS key but its digit.
constexpr auto knownSequences = std::to_array<Sequence>({
    {"[A", scan(keys::ScanUp)},       {"OA", scan(keys::ScanUp)},
    {"[B", scan(keys::ScanDown)},     {"OB", scan(keys::ScanDown)},
    {"[C", scan(keys::ScanRight)},    {"OC", scan(keys::ScanRight)},
    {"[D", scan(keys::ScanLeft)},     {"OD", scan(keys::ScanLeft)},
    {"[H", scan(keys::ScanHome)},     {"OH", scan(keys::ScanHome)},
    {"[1~", scan(keys::ScanHome)},    {"[7~", scan(keys::ScanHome)},
    {"[F", scan(keys::ScanEnd)},      {"OF", scan(keys::ScanEnd)},
    {"[4~", scan(keys::ScanEnd)},     {"[8~", scan(keys::ScanEnd)},
    {"[2~", scan(keys::ScanInsert)},  {"[3~", scan(keys::ScanDelete)},
    {"[5~", scan(keys::ScanPageUp)},  {"[6~", scan(keys::ScanPageDown)},
    {"[Z", scan(keys::ScanShiftTab)}, {"OP", scan(keys::ScanF1)},
    {"OQ", scan(keys::ScanF2)},       {"OR", scan(keys::ScanF3)},
    {"OS", scan(keys::ScanF4)},       {"[11~", scan(keys::ScanF1)},
    {"[12~", scan(keys::ScanF2)},     {"[13~", scan(keys::ScanF3)},
    {"[14~", scan(keys::ScanF4)},     {"[15~", scan(keys::ScanF5)},
    {"[17~", scan(keys::ScanF6)},     {"[18~", scan(keys::ScanF7)},
    {"[19~", scan(keys::ScanF8)},     {"[20~", scan(keys::ScanF9)},
    {"[21~", scan(keys::ScanF10)},    {"[23~", scan(keys::ScanF11)},
    {"[24~", scan(keys::ScanF12)},    {"[[A", scan(keys::ScanF1)},
    {"[[B", scan(keys::ScanF2)},      {"[[C", scan(keys::ScanF3)},
    {"[[D", scan(keys::ScanF4)},      {"[[E", scan(keys::ScanF5)},
    {"[E", keys::ascii('5')},         {"[G", keys::ascii('5')},
    {"OE", keys::ascii('5')},         {"Op", keys::ascii('0')},
    {"Oq", keys::ascii('1')},         {"Or", keys::ascii('2')},
    {"Os", keys::ascii('3')},         {"Ot", keys::ascii('4')},
    {"Ou", keys::ascii('5')},         {"Ov", keys::ascii('6')},
    {"Ow", keys::ascii('7')},         {"Ox", keys::ascii('8')},
    {"Oy", keys::ascii('9')},         {"Ok", keys::ascii('+')},
    {"Om", keys::ascii('-')},         {"Oj", keys::ascii('*')},
    {"Oo", keys::ascii('/')},         {"On", keys::ascii('.')},
    {"Ol", keys::ascii(',')},         {"OX", keys::ascii('=')},
    {"OM", keys::ascii(keys::Enter)},
});

// Compares every pair at compile time. builtInKey takes the first match, so a second entry with
// the same bytes would never be reached.
constexpr bool eachSequenceOnce() {
    for (std::size_t i = 0; i < knownSequences.size(); ++i)
        for (std::size_t j = i + 1; j < knownSequences.size(); ++j)
            if (knownSequences[i].bytes == knownSequences[j].bytes) return false;
    return true;
}
static_assert(eachSequenceOnce(), "a sequence can mean only one key");

bool isParameterByte(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x3F;
}

bool isFinalByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

} // namespace

// Says what the byte does to the bytes held before it. "[15~" runs More for "[", "1" and "5", then
// Last at "~" (0x7E), while a control byte in the middle gives Broken.
SequenceStep nextSequenceStep(std::string_view held, unsigned char byte) {
    if (held.empty()) return byte == '[' || byte == 'O' ? SequenceStep::More : SequenceStep::Broken;
    // After "[[" one printable byte ends the sequence, even a digit, which the general rule below
    // would take as a parameter.
    if (held == "[[")
        return byte >= 0x20 && byte < 0x7F ? SequenceStep::Last : SequenceStep::Broken;
    // Must come before the final-byte test: "[" is 0x5B, inside the final range, and would end
    // "[[A" one byte early.
    if (held == "[" && byte == '[') return SequenceStep::More;
    if (isFinalByte(byte)) return SequenceStep::Last;
    if (isParameterByte(byte)) return SequenceStep::More;
    return SequenceStep::Broken;
}

// True only when Last falls on the last byte: "[A" passes, "[1" is unfinished, "[Ax" has a byte
// too many, and an empty string is false.
bool isWholeSequence(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const SequenceStep step =
            nextSequenceStep(bytes.substr(0, i), static_cast<unsigned char>(bytes[i]));
        if (step == SequenceStep::Broken) return false;
        if (step == SequenceStep::Last) return i + 1 == bytes.size();
    }
    return false;
}

std::optional<Key> builtInKey(std::string_view bytes) {
    const auto found = std::find_if(knownSequences.begin(), knownSequences.end(),
                                    [&](const Sequence& s) { return s.bytes == bytes; });
    if (found == knownSequences.end()) return std::nullopt;
    return found->key;
}

// A whole sequence counts as its own beginning, and so does an empty string. "[1" passes because
// of "[1~" and "[15~", but "[1;" begins no entry.
bool beginsBuiltInSequence(std::string_view bytes) {
    return std::any_of(knownSequences.begin(), knownSequences.end(),
                       [&](const Sequence& s) { return s.bytes.starts_with(bytes); });
}

} // namespace brevane
