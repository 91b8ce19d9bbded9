#pragma once
#include "editor/editor_mode.h"

namespace brevane {

// The reference the numbered-text expansion is showing an error for, while
// its error display waits for the operator; the deletion and insertion it
// prepares are modes of the editor.
enum class NumberedTextsMode { UnknownReference = 4, SenselessReference = 5 };

inline void setNumberedTextsMode(SharedState& state, NumberedTextsMode mode) {
    setRunMode(state, mode);
}

} // namespace brevane
