#pragma once
#include <string>

#include "message_windows.h"
#include "shared_state.h"

namespace brevane {

// The words of the warning for a failed open of currentFileName.
std::string fileErrorText(int errorNumber, const std::string& fileName);

// Shows that warning (tune and display pause) for state.currentFileName.
void reportFileError(int errorNumber, SharedState& state, MessageWindows& messages);

} // namespace brevane
