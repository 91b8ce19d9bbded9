#pragma once
#include "record/marsgram.h"
#include "screen/message_windows.h"
#include "screen/shared_state.h"

namespace brevane {

// Appends the work line to the text as the first empty line. When line 10
// is already in use it warns "Message is too large!  Re-enter..." and sets
// inputValid to 0; otherwise inputValid is 1.
void appendLine(Marsgram& marsgram, SharedState& state, MessageWindows& messages);

} // namespace brevane
