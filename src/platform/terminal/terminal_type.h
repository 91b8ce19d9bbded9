#pragma once
#include <string>

namespace brevane {

// Reads the terminfo entry of TERM for the rest of the run. Refuses, with
// std::runtime_error, a TERM that is unset, unknown, or names a terminal
// that cannot move its cursor to a place (TERM=dumb). It writes nothing,
// so a refusal leaves the shell's screen as it was.
void loadTerminalType();

// A string of the entry read without its padding marks ("$<5>"), for
// writing raw; empty where the entry has none.
std::string terminfoString(const char* name);
// A number or flag of the entry read; -1 or false where it has none.
int terminfoNumber(const char* name);
bool terminfoFlag(const char* name);
// A string of the entry with its parameters put in (a cursor address,
// a colour).
std::string withParameters(const std::string& capability, int first, int second = 0);

} // namespace brevane
