#pragma once
#include "screen/console.h"

namespace brevane {

// Moves the console's cursor to the start of the next 14-column print zone
// of its row, or to the start of the next row when no zone is left, as the
// setup's summary and item screens set out their values.
void advanceToPrintZone(Console& out);

} // namespace brevane
