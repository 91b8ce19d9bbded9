#pragma once
#include "platform/interfaces.h"
#include "terminal_clock.h"
#include "terminal_input.h"
#include "terminal_screen.h"
#include "terminal_speaker.h"

namespace brevane {

// The real outside world: this terminal, the machine's clock, the bell
// for a speaker, and the printer given. Constructing it takes the terminal
// over; throws std::runtime_error when there is no usable terminal.
class TerminalPlatform {
  public:
    explicit TerminalPlatform(PrinterPort& printer);

    Platform platform() { return Platform{screen_, input_, clock_, speaker_, printer_}; }
    // Gives the terminal back; the destructor does it too.
    void restore() { screen_.restore(); }

  private:
    TerminalScreen screen_;
    TerminalInput input_;
    TerminalClock clock_;
    TerminalSpeaker speaker_;
    PrinterPort& printer_;
};

} // namespace brevane
