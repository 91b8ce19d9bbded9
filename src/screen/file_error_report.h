#pragma once
#include <string>

#include "message_windows.h"
#include "shared_state.h"

namespace brevane {

// The words of the warning for a failed open of currentFileName. A name
// too long for the warning window is shortened at its start ("..." and
// its end), so the error number and the file's own name stay in view.
std::string fileErrorText(int errorNumber, const std::string& fileName);

// Shows that warning (tune and display pause) for state.currentFileName.
void reportFileError(int errorNumber, SharedState& state, MessageWindows& messages);

} // namespace brevane
