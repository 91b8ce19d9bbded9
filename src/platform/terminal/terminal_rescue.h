#pragma once
#include <string_view>

namespace brevane {

// Gives the terminal back when the program is ended by a signal or
// crashes: the handlers only write a prepared reset sequence and put the
// saved terminal modes back, which is safe inside a signal handler, and
// then let the signal take its default course. The rescue action set
// runs first.

// Saves the terminal modes as the shell left them, and which of those
// signals the shell told the program to ignore (nohup); call before curses
// changes either.
void saveShellState();
// What else a signal that ends the program must do on its way out (end a
// printer command still running, say); it must be safe inside a signal
// handler. Set it before the handlers are armed.
void setRescueAction(void (*action)());
// Installs the handlers for SIGTERM, SIGHUP, SIGINT, SIGQUIT and the
// crash signals, with the bytes that undo the screen set-up.
void armTerminalRescue(std::string_view resetSequence);
// Removes the handlers again once the terminal has been restored normally.
void disarmTerminalRescue();

} // namespace brevane
