#pragma once
#include <chrono>
#include <deque>
#include <map>
#include <optional>

#include "platform/interfaces.h"

namespace brevane {

class TerminalScreen;

// The keyboard side of the real terminal: curses in raw mode with keypad
// decoding, giving the program DOS-style keys. Keys that arrive while the
// program pauses are kept for it; a resize of the terminal repaints the
// screen and never reaches the program as a key.
class TerminalInput : public Keyboard {
  public:
    explicit TerminalInput(TerminalScreen& screen);

    Key readKey() override;
    bool keyWaiting() override;
    // Lets the time pass, following resizes and keeping typed keys.
    void idle(std::chrono::milliseconds span);

  private:
    // Waits up to timeoutMs for input and takes one event of it; false
    // when nothing came.
    bool takeInput(int timeoutMs);
    bool skipUnknownSequence();
    std::optional<Key> translateFunctionKey(int code);
    void teachSequences();

    TerminalScreen& screen_;
    std::deque<Key> pending_;
    // The keys of the key codes that curses gives the taught sequences.
    std::map<int, Key> taughtKeys_;
};

} // namespace brevane
