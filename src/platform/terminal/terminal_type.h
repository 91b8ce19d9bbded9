#pragma once

namespace brevane {

// Refuses, with std::runtime_error, a TERM that is unset, unknown, or
// names a terminal that cannot move its cursor to a place (TERM=dumb).
// It reads only the terminfo entry and writes nothing, so a refusal leaves
// the shell's screen as it was.
void checkTerminalType();

} // namespace brevane
