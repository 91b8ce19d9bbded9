#pragma once
#include "platform/interfaces.h"

namespace brevane {

class TerminalInput;

// The local time of the machine; pauses really take their seconds, while
// the screen follows resizes and typed keys wait for the program.
class TerminalClock : public Clock {
  public:
    explicit TerminalClock(TerminalInput& input) : input_(input) {}
    DateTime now() override;
    void pause(int seconds) override;

  private:
    TerminalInput& input_;
};

} // namespace brevane
