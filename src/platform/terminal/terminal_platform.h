#pragma once
#include <memory>

#include "platform/interfaces.h"
#include "terminal_clock.h"
#include "terminal_input.h"
#include "terminal_screen.h"
#include "terminal_speaker.h"

namespace brevane {

// The real outside world: this terminal, the machine's clock, the bell
// for a speaker, and the printer that BREVANE_PRINTER names (PDF pages on
// the paper BREVANE_PAPER names). Constructing it takes the terminal over;
// throws std::runtime_error when there is no usable terminal.
class TerminalPlatform {
  public:
    TerminalPlatform();

    Platform platform() { return Platform{screen_, input_, clock_, speaker_, *printer_}; }
    // Gives the terminal back; the destructor does it too.
    void restore() { screen_.restore(); }

  private:
    TerminalScreen screen_;
    TerminalInput input_;
    TerminalClock clock_;
    TerminalSpeaker speaker_;
    std::unique_ptr<PrinterPort> printer_;
};

} // namespace brevane
