#pragma once

namespace brevane {

// Where the print menu opens: at its menu, or at its special options (the
// file submenu's "Special PRINT Menu").
enum class PrintMenuStart { Menu = 0, SpecialOptions = 2 };

// What the operator asked of the print menu for the MARSgram: nothing more
// (printed, or left with Esc), to edit it again, to save it to a file of
// its own, or to append it to the print file.
enum class PrintOutcome { Done = 0, ReturnToEditor = 1, SaveToFile = 2, AppendToPrintFile = 4 };

} // namespace brevane
