#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "configuration/configuration.h"
#include "screen/window_stack.h"

namespace brevane {

// The display pause as typed: an empty answer is 0 (no change); digits
// worth 0 to 30 are their value; anything else is refused.
std::optional<int> checkDelayEntry(std::string_view typed);

// One of the eight zones the time of receipt knows, exactly as written.
bool isSetupTimeZone(std::string_view zone);

// A colour moved one step by the arrows on the colour screen, kept within
// 1..highest: below 1 it wraps to highest, above highest to 1.
int steppedColour(int colour, int step, int highest);

// The window that shows a window colour on the colour screen, centred
// under the labels on its own label.
WindowSpec sampleWindowSpec(std::string_view label, int colour);

// The saved-MARSgram path as typed, ending in a separator. A '\' counts as
// one, as the file layer takes it.
std::string withPathSeparator(std::string path);

// A number as the setup screens print it: a blank (or the minus sign)
// before it and a blank after it.
std::string numberText(int value);

// The column where the next 14-column print zone starts after the cursor
// column, or 0 when no zone is left on the row (the output goes on at the
// start of the next row).
int nextPrintZone(int column);

} // namespace brevane
