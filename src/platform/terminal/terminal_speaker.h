#pragma once
#include "platform/interfaces.h"
#include "terminal_screen.h"

namespace brevane {

// A terminal has no speaker to play notes on: a tune, like a beep, rings
// the terminal's bell once, which takes no time.
class TerminalSpeaker : public Speaker {
  public:
    explicit TerminalSpeaker(TerminalScreen& screen) : screen_(screen) {}
    void playTune(const std::vector<Note>& notes) override {
        if (!notes.empty()) screen_.ringBell();
    }
    void beep() override { screen_.ringBell(); }

  private:
    TerminalScreen& screen_;
};

} // namespace brevane
