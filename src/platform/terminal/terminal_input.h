#pragma once
#include <chrono>
#include <deque>
#include <stdexcept>

#include "key_decoder.h"
#include "platform/interfaces.h"

namespace brevane {

class TerminalScreen;

// The terminal went away (its window was closed, the line hung up) or
// gave end of input: the run cannot go on and ends.
class TerminalClosed : public std::runtime_error {
  public:
    TerminalClosed() : std::runtime_error("the terminal has closed.") {}
};

// The operator left the size notice shown at start-up with Esc.
class LeftAtSizeNotice : public std::runtime_error {
  public:
    LeftAtSizeNotice() : std::runtime_error("left at the notice that the terminal is too small.") {}
};

// The keyboard side of the real terminal: the bytes typed are read from
// the terminal in raw mode and turned into DOS-style keys by the key
// decoder. Keys that arrive while the program pauses are kept for it; a
// resize of the terminal repaints the screen and never reaches the program
// as a key. Throws TerminalClosed once no more input can ever come, and
// LeftAtSizeNotice when Esc is typed at a size notice before the program
// has taken any key.
class TerminalInput : public Keyboard {
  public:
    explicit TerminalInput(TerminalScreen& screen);
    ~TerminalInput() override;
    TerminalInput(const TerminalInput&) = delete;
    TerminalInput& operator=(const TerminalInput&) = delete;

    Key readKey() override;
    bool keyWaiting() override;
    bool takeWaitingEscape() override;
    // Lets the time pass, following resizes and keeping typed keys.
    void idle(std::chrono::milliseconds span);

  private:
    using SteadyClock = std::chrono::steady_clock;

    // Waits up to timeoutMs for input and takes what came; false when
    // nothing came.
    bool takeInput(int timeoutMs);
    int waitFor(int timeoutMs) const;
    static KeyDecoder::Time now();
    void readBytes();
    void takeKeys();

    TerminalScreen& screen_;
    KeyDecoder decoder_;
    std::deque<Key> pending_;
};

} // namespace brevane
