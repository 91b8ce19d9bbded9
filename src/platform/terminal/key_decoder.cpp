#include "key_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "code_page_437.h"

namespace brevane {

namespace {

constexpr char Esc = '\x1b';
// A sequence longer than this is no key of any terminal; it is still read
// to its end, so its bytes are not typed, and then dropped.
constexpr std::size_t LongestSequence = 16;
constexpr int DefaultEscapeDelayMs = 25;
constexpr int LongestEscapeDelayMs = 10000;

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
    {"[A", scan(keys::ScanUp)},
    {"OA", scan(keys::ScanUp)},
    {"[B", scan(keys::ScanDown)},
    {"OB", scan(keys::ScanDown)},
    {"[C", scan(keys::ScanRight)},
    {"OC", scan(keys::ScanRight)},
    {"[D", scan(keys::ScanLeft)},
    {"OD", scan(keys::ScanLeft)},
    {"[H", scan(71)},
    {"OH", scan(71)},
    {"[1~", scan(71)},
    {"[7~", scan(71)},
    {"[F", scan(79)},
    {"OF", scan(79)},
    {"[4~", scan(79)},
    {"[8~", scan(79)},
    {"[2~", scan(82)},
    {"[3~", scan(83)},
    {"[5~", scan(73)},
    {"[6~", scan(81)},
    {"[Z", scan(15)},
    {"OP", scan(keys::ScanF1)},
    {"OQ", scan(keys::ScanF2)},
    {"OR", scan(61)},
    {"OS", scan(62)},
    {"[11~", scan(keys::ScanF1)},
    {"[12~", scan(keys::ScanF2)},
    {"[13~", scan(61)},
    {"[14~", scan(62)},
    {"[15~", scan(63)},
    {"[17~", scan(64)},
    {"[18~", scan(65)},
    {"[19~", scan(66)},
    {"[20~", scan(67)},
    {"[21~", scan(68)},
    {"[23~", scan(133)},
    {"[24~", scan(134)},
    {"[[A", scan(keys::ScanF1)},
    {"[[B", scan(keys::ScanF2)},
    {"[[C", scan(61)},
    {"[[D", scan(62)},
    {"[[E", scan(63)},
    {"[E", keys::ascii('5')},
    {"[G", keys::ascii('5')},
    {"OE", keys::ascii('5')},
    {"Op", keys::ascii('0')},
    {"Oq", keys::ascii('1')},
    {"Or", keys::ascii('2')},
    {"Os", keys::ascii('3')},
    {"Ot", keys::ascii('4')},
    {"Ou", keys::ascii('5')},
    {"Ov", keys::ascii('6')},
    {"Ow", keys::ascii('7')},
    {"Ox", keys::ascii('8')},
    {"Oy", keys::ascii('9')},
    {"Ok", keys::ascii('+')},
    {"Om", keys::ascii('-')},
    {"Oj", keys::ascii('*')},
    {"Oo", keys::ascii('/')},
    {"On", keys::ascii('.')},
    {"Ol", keys::ascii(',')},
    {"OX", keys::ascii('=')},
    {"OM", keys::ascii(keys::Enter)},
});

constexpr bool eachSequenceOnce() {
    for (std::size_t i = 0; i < knownSequences.size(); ++i)
        for (std::size_t j = i + 1; j < knownSequences.size(); ++j)
            if (knownSequences[i].bytes == knownSequences[j].bytes) return false;
    return true;
}
static_assert(eachSequenceOnce(), "a sequence can mean only one key");

// The PC's scan codes of Alt with a letter (by its place in the alphabet)
// and with a digit 1-9, 0.
constexpr auto altLetterScans =
    std::to_array<std::uint8_t>({30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44});
static_assert(altLetterScans.size() == 26);

// Alt with a key that the PC has a scan code for; nothing in the program
// uses these, and unlike an Esc they abandon no flow.
std::optional<Key> altKey(std::uint8_t byte) {
    if (byte >= 'a' && byte <= 'z') return scan(altLetterScans[byte - 'a']);
    if (byte >= 'A' && byte <= 'Z') return scan(altLetterScans[byte - 'A']);
    if (byte >= '1' && byte <= '9') return scan(120 + (byte - '1'));
    if (byte == '0') return scan(129);
    return std::nullopt;
}

bool isParameterByte(std::uint8_t byte) {
    return byte >= 0x20 && byte <= 0x3F;
}

bool isFinalByte(std::uint8_t byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

} // namespace

void KeyDecoder::feed(std::string_view bytes) {
    for (char byte : bytes)
        feed(static_cast<std::uint8_t>(byte));
}

void KeyDecoder::feed(std::uint8_t byte) {
    if (held_.empty())
        startByte(byte);
    else
        sequenceByte(byte);
}

void KeyDecoder::startByte(std::uint8_t byte) {
    if (byte == Esc) {
        utf8Remaining_ = 0;
        held_.assign(1, Esc);
    } else if (utf8_ && (byte >= 0x80 || utf8Remaining_ > 0)) {
        utf8Byte(byte);
    } else {
        character(byte);
    }
}

void KeyDecoder::sequenceByte(std::uint8_t byte) {
    if (held_.size() == 1) {
        if (byte == '[' || byte == 'O') {
            held_ += static_cast<char>(byte);
            return;
        }
        held_.clear();
        if (byte == Esc) { // the first Esc stood alone
            emit(keys::ascii(keys::Escape));
            held_.assign(1, Esc);
        } else if (byte >= 0x20 && byte < 0x7F) {
            if (auto key = altKey(byte)) emit(*key);
        } else {
            emit(keys::ascii(keys::Escape));
            startByte(byte);
        }
        return;
    }
    // The Linux console's F1-F5 are "[[" and one letter.
    const bool linuxFunctionKey = held_ == "\x1b[[";
    if (held_ == "\x1b[" && byte == '[') {
        held_ += '[';
    } else if (isFinalByte(byte) || (linuxFunctionKey && byte >= 0x20 && byte < 0x7F)) {
        held_ += static_cast<char>(byte);
        finishSequence();
    } else if (isParameterByte(byte) && !linuxFunctionKey) {
        if (held_.size() < LongestSequence)
            held_ += static_cast<char>(byte);
        else
            overlong_ = true;
    } else {
        // Not a sequence after all: what was held means nothing, and the
        // byte counts on its own.
        held_.clear();
        overlong_ = false;
        startByte(byte);
    }
}

void KeyDecoder::finishSequence() {
    const std::string_view body = std::string_view(held_).substr(1);
    if (!overlong_) {
        const auto found = std::find_if(knownSequences.begin(), knownSequences.end(),
                                        [&](const Sequence& s) { return s.bytes == body; });
        // Keys the PC program has no use for (Ctrl-arrows, F13, a mouse
        // report) are dropped whole, where they would otherwise end the
        // flow as an Esc and then type their letters.
        if (found != knownSequences.end()) emit(found->key);
    }
    held_.clear();
    overlong_ = false;
}

void KeyDecoder::expire() {
    if (held_ == "\x1b")
        emit(keys::ascii(keys::Escape));
    else if (held_ == "\x1bO")
        emit(*altKey('O'));
    held_.clear();
    overlong_ = false;
}

void KeyDecoder::utf8Byte(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0xBF && utf8Remaining_ > 0) {
        utf8Value_ = (utf8Value_ << 6) | (byte & 0x3Fu);
        if (--utf8Remaining_ == 0 && utf8Value_ >= utf8Minimum_) character(utf8Value_);
        return;
    }
    utf8Remaining_ = 0; // a broken character is dropped
    if (byte < 0x80) {
        character(byte);
    } else if (byte >= 0xC2 && byte <= 0xDF) {
        utf8Value_ = byte & 0x1Fu;
        utf8Remaining_ = 1;
        utf8Minimum_ = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        utf8Value_ = byte & 0x0Fu;
        utf8Remaining_ = 2;
        utf8Minimum_ = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        utf8Value_ = byte & 0x07u;
        utf8Remaining_ = 3;
        utf8Minimum_ = 0x10000;
    }
}

void KeyDecoder::character(char32_t value) {
    switch (value) {
    case 0: // Ctrl-@ or Ctrl-space: no DOS key to give
        return;
    case 8:
    case 127:
        emit(keys::ascii(keys::Backspace));
        return;
    case 10:
    case 13:
        emit(keys::ascii(keys::Enter));
        return;
    default:
        break;
    }
    if (value < 128) {
        emit(keys::ascii(static_cast<int>(value)));
        return;
    }
    const int code = codePage437Of(value);
    if (code >= 0) emit(keys::ascii(code));
}

std::optional<Key> KeyDecoder::next() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

int escapeDelayFrom(const char* setting) {
    if (setting == nullptr) return DefaultEscapeDelayMs;
    const char* end = setting + std::strlen(setting);
    int value = 0;
    const auto [stop, error] = std::from_chars(setting, end, value);
    if (error != std::errc() || stop != end || stop == setting || value < 0)
        return DefaultEscapeDelayMs;
    return std::min(value, LongestEscapeDelayMs);
}

} // namespace brevane
