#pragma once
#include <string>

namespace brevane {

// Refuses, with std::runtime_error, a TERM that is unset, unknown, or
// names a terminal that cannot move its cursor to a place (TERM=dumb).
// It reads only the terminfo entry and writes nothing, so a refusal leaves
// the shell's screen as it was.
void checkTerminalType();

// A string of the running terminal's entry without its padding marks
// ("$<5>"), for writing raw; empty where the entry has none. Call once
// curses has read the entry.
std::string terminfoString(const char* name);

} // namespace brevane
