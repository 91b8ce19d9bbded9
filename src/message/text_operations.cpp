/*
 * Stores the pending work line and turns a refused placement into a warning and inputValid 0.
 */
#include "text_operations.h"

namespace brevane {

void appendLine(Marsgram& marsgram, SharedState& state, MessageWindows& messages) {
    state.inputValid = 1;
    if (!marsgram.placeWorkLine()) {
        messages.warn("Message is too large!  Re-enter...");
        state.inputValid = 0;
    }
}

} // namespace brevane
