#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "key_sequences.h"
#include "platform/key.h"

namespace brevane {

// The wait for the rest of an escape sequence when ESCDELAY does not set
// it: a link (ssh, a serial line) may hold the rest of a key back by some
// tens of milliseconds, and an arrow taken for a lone Esc would abandon
// the MARSgram being typed.
inline constexpr std::chrono::milliseconds DefaultEscapeDelay{100};

// Turns the bytes a terminal sends into the program's DOS-style keys.
//
// It knows the sequences of the common terminals (xterm, tmux, screen, the
// Linux console, vt100 and vt220, rxvt) for the cursor keys, the function
// keys, the editing keys and the keypad in both of its modes, so that a
// key means the same on every one of them whatever its terminfo entry
// says; the running terminal's own sequences may be added to those. The
// bytes of a sequence may come in several reads. An Esc is only known to
// stand alone once no more bytes follow in time: the reader calls expire()
// once deadline() has passed without input, and the Esc (or the beginning
// of a sequence that never ended) is then given out.
//
// Times are milliseconds of any steady clock the reader keeps.
class KeyDecoder {
  public:
    using Time = std::chrono::milliseconds;

    // In a UTF-8 locale characters arrive as UTF-8; otherwise each byte
    // above 127 is taken as a Latin-1 character.
    explicit KeyDecoder(bool utf8 = true,
                        std::chrono::milliseconds escapeDelay = DefaultEscapeDelay,
                        std::vector<KeySequence> added = {});

    // The bytes of one read, and when they came.
    void feed(std::string_view bytes, Time at);
    // Lets go of what waits for more bytes, once its wait is over at the
    // given time; true when something was let go.
    bool expire(Time now);
    // When what is held stops waiting for more bytes; nothing while
    // nothing waits, so the reader knows how long to wait for input.
    std::optional<Time> deadline() const;
    bool waiting() const { return deadline().has_value(); }

    std::optional<Key> next();

  private:
    void feedByte(std::uint8_t byte, Time at);
    bool lateTailByte(std::uint8_t byte, Time at);
    void typeTail();
    void startByte(std::uint8_t byte);
    void sequenceByte(std::uint8_t byte);
    void utf8Byte(std::uint8_t byte);
    void character(char32_t character);
    void finishSequence();
    void letGoOfHeld();
    std::optional<Key> keyOf(std::string_view bytes) const;
    bool beginsSequence(std::string_view bytes) const;
    void emit(Key key) { keys_.push_back(key); }

    bool utf8_;
    std::chrono::milliseconds escapeDelay_;
    std::vector<KeySequence> added_; // the terminal's own, after the built-in ones
    std::string held_;               // an Esc and what followed it so far
    Time heldAt_{};                  // when the last byte held came
    bool overlong_ = false;          // the sequence held outgrew every known one
    // After an Esc was given out alone, the rest of its sequence may still
    // come late over a slow link; it is dropped whole instead of being
    // typed into the next answer (see lateTailByte).
    bool lateTailPossible_ = false;
    std::string lateAfter_;    // what was held, Esc left off, when it was let go
    Time lateUntil_{};         // a late tail must begin before this
    std::string tail_;         // the bytes of a late tail so far
    Time tailAt_{};            // when its last byte came
    char32_t utf8Value_ = 0;   // the character being put together
    int utf8Remaining_ = 0;    // continuation bytes still expected
    char32_t utf8Minimum_ = 0; // below it the character was encoded too long
    std::deque<Key> keys_;
};

// The wait for the rest of an escape sequence, from the ESCDELAY setting
// in milliseconds (as curses reads it); DefaultEscapeDelay when it is
// unset or unusable.
std::chrono::milliseconds escapeDelayFrom(const char* setting);

} // namespace brevane
