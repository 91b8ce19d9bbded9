#include "key_decoder.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/code_page_437.h"

namespace brevane {

namespace {

using namespace std::chrono_literals;

constexpr char Esc = '\x1b';
constexpr std::chrono::milliseconds LongestEscapeDelay = 10000ms;

// The rest of a sequence that comes after its Esc was given out alone is
// only taken for such a late tail when it begins within this span after
// the Esc's wait ran out, and its bytes follow one another as closely as a
// terminal sends them, far closer than keys are typed. So an "O" or a "["
// that the operator types after an Esc is never lost: it is typed, at
// most a moment later.
constexpr std::chrono::milliseconds LateTailWindow = 500ms;
constexpr std::chrono::milliseconds TailByteGap = 30ms;

constexpr Key scan(int code) {
    return keys::extended(code);
}

// Alt with a key that the PC has a scan code for; nothing in the program
// uses these, and unlike an Esc they abandon no flow.
std::optional<Key> altKey(std::uint8_t byte) {
    if (byte >= 'a' && byte <= 'z') return scan(keys::ScanAltLetters[byte - 'a']);
    if (byte >= 'A' && byte <= 'Z') return scan(keys::ScanAltLetters[byte - 'A']);
    if (byte >= '1' && byte <= '9') return scan(keys::ScanAlt1 + (byte - '1'));
    if (byte == '0') return scan(keys::ScanAlt0);
    return std::nullopt;
}

} // namespace

KeyDecoder::KeyDecoder(bool utf8, std::chrono::milliseconds escapeDelay,
                       std::vector<KeySequence> added)
    : utf8_(utf8), escapeDelay_(escapeDelay), added_(std::move(added)) {}

void KeyDecoder::feed(std::string_view bytes, Time at) {
    for (char byte : bytes)
        feedByte(static_cast<std::uint8_t>(byte), at);
}

// A byte that comes while a sequence is held carries it on, however late:
// the reader lets go of what is held in time, so the byte was only read
// late, and it came with the rest of its key.
void KeyDecoder::feedByte(std::uint8_t byte, Time at) {
    if (lateTailPossible_ && lateTailByte(byte, at)) return;
    if (held_.empty())
        startByte(byte);
    else
        sequenceByte(byte);
    if (!held_.empty()) heldAt_ = at;
}

// A late tail is what, put after the bytes held when the Esc was let go,
// begins a known sequence; it is dropped whole once it makes one. Anything
// else ends the chance of a tail, and the bytes gathered are typed.
bool KeyDecoder::lateTailByte(std::uint8_t byte, Time at) {
    const bool inTime = tail_.empty() ? at < lateUntil_ : at - tailAt_ < TailByteGap;
    const std::string bytes = lateAfter_ + tail_ + static_cast<char>(byte);
    if (!inTime || !beginsSequence(bytes)) {
        typeTail();
        return false;
    }
    if (keyOf(bytes)) {
        tail_.clear();
        lateTailPossible_ = false;
    } else {
        tail_ += static_cast<char>(byte);
        tailAt_ = at;
    }
    return true;
}

void KeyDecoder::typeTail() {
    lateTailPossible_ = false;
    const std::string typed = std::move(tail_);
    tail_.clear();
    for (char byte : typed)
        startByte(static_cast<std::uint8_t>(byte));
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
    if (held_.size() == 1 && byte != '[' && byte != 'O') {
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
    switch (nextSequenceStep(std::string_view(held_).substr(1), byte)) {
    case SequenceStep::Last:
        held_ += static_cast<char>(byte);
        finishSequence();
        break;
    case SequenceStep::More:
        if (held_.size() < LongestSequence)
            held_ += static_cast<char>(byte);
        else
            overlong_ = true;
        break;
    case SequenceStep::Broken:
        // Not a sequence after all: what was held means nothing, and the
        // byte counts on its own.
        held_.clear();
        overlong_ = false;
        startByte(byte);
        break;
    }
}

void KeyDecoder::finishSequence() {
    // Keys the PC program has no use for (Ctrl-arrows, F13, a mouse
    // report) are dropped whole, where they would otherwise end the flow as
    // an Esc and then type their letters.
    if (!overlong_)
        if (auto key = keyOf(std::string_view(held_).substr(1))) emit(*key);
    held_.clear();
    overlong_ = false;
}

std::optional<Key> KeyDecoder::keyOf(std::string_view bytes) const {
    if (auto key = builtInKey(bytes)) return key;
    const auto found = std::find_if(added_.begin(), added_.end(),
                                    [&](const KeySequence& s) { return s.bytes == bytes; });
    if (found == added_.end()) return std::nullopt;
    return found->key;
}

bool KeyDecoder::beginsSequence(std::string_view bytes) const {
    return beginsBuiltInSequence(bytes) ||
           std::any_of(added_.begin(), added_.end(),
                       [&](const KeySequence& s) { return s.bytes.starts_with(bytes); });
}

std::optional<KeyDecoder::Time> KeyDecoder::deadline() const {
    if (!tail_.empty()) return tailAt_ + TailByteGap;
    if (!held_.empty()) return heldAt_ + escapeDelay_;
    return std::nullopt;
}

bool KeyDecoder::expire(Time now) {
    const std::optional<Time> due = deadline();
    if (!due || now < *due) return false;
    if (!tail_.empty())
        typeTail();
    else
        letGoOfHeld();
    return true;
}

void KeyDecoder::letGoOfHeld() {
    if (held_ == "\x1b")
        emit(keys::ascii(keys::Escape));
    else if (held_ == "\x1bO")
        emit(*altKey('O'));
    lateAfter_ = held_.substr(1);
    lateTailPossible_ = !overlong_;
    lateUntil_ = heldAt_ + escapeDelay_ + LateTailWindow;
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

std::chrono::milliseconds escapeDelayFrom(const char* setting) {
    if (setting == nullptr) return DefaultEscapeDelay;
    const char* end = setting + std::strlen(setting);
    int value = 0;
    const auto [stop, error] = std::from_chars(setting, end, value);
    if (error != std::errc() || stop != end || stop == setting || value < 0)
        return DefaultEscapeDelay;
    return std::min(std::chrono::milliseconds(value), LongestEscapeDelay);
}

} // namespace brevane
