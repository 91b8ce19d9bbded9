#pragma once
#include "screen_writer.h"

namespace brevane {

// The terminal's line discipline for a full-screen program: bytes as they
// are typed, without echo, signals, flow control or any change on the way
// in or out. False when the terminal refuses.
bool enterRawMode();
// Puts back the modes enterRawMode found.
void leaveRawMode();
// The terminal's size as it says, else as its entry says, else 80 x 24.
TerminalSize terminalSize();

} // namespace brevane
