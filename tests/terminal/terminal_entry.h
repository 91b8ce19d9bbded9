#pragma once
#include <optional>
#include <string>

#include "platform/terminal/terminal_strings.h"

namespace brevane {

// The strings of a terminal type's terminfo entry, as the program reads
// them at start, without a terminal; nothing when the type is unknown here.
// Every character counts as one column wide.
std::optional<TerminalStrings> stringsOfType(const std::string& type, bool utf8, bool noColour);

} // namespace brevane
