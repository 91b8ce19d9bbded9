#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace brevane {

// Turns the bytes a terminal sends into the program's DOS-style keys.
//
// It knows the sequences of the common terminals (xterm, tmux, screen, the
// Linux console, vt100 and vt220, rxvt) for the cursor keys, the function
// keys, the editing keys and the keypad in both of its modes, so that a
// key means the same on every one of them whatever its terminfo entry
// says. The bytes of a sequence may come in several reads. An Esc is only
// known to stand alone once no more bytes follow in time: the reader calls
// expire() when the escape delay has passed without input, and the Esc
// (or the beginning of a sequence that never ended) is then given out.
class KeyDecoder {
  public:
    // In a UTF-8 locale characters arrive as UTF-8; otherwise each byte
    // above 127 is taken as a Latin-1 character.
    explicit KeyDecoder(bool utf8 = true) : utf8_(utf8) {}

    void feed(std::string_view bytes);
    void feed(std::uint8_t byte);
    // The escape delay passed with nothing more: what is held is given out.
    void expire();
    // True while an Esc or an unfinished sequence waits for more bytes,
    // so the reader knows to wait only the escape delay for them.
    bool waiting() const { return !held_.empty(); }

    std::optional<Key> next();

  private:
    void startByte(std::uint8_t byte);
    void sequenceByte(std::uint8_t byte);
    void utf8Byte(std::uint8_t byte);
    void character(char32_t character);
    void finishSequence();
    void emit(Key key) { keys_.push_back(key); }

    bool utf8_;
    std::string held_;         // an Esc and what followed it so far
    bool overlong_ = false;    // the sequence held outgrew every known one
    char32_t utf8Value_ = 0;   // the character being put together
    int utf8Remaining_ = 0;    // continuation bytes still expected
    char32_t utf8Minimum_ = 0; // below it the character was encoded too long
    std::deque<Key> keys_;
};

// The wait for the rest of an escape sequence, from the ESCDELAY setting
// in milliseconds (as curses reads it); 25 ms when it is unset or unusable.
int escapeDelayFrom(const char* setting);

} // namespace brevane
