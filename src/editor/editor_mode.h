#pragma once
#include "screen/shared_state.h"

namespace brevane {

// What the editor is asked to do when it is entered, or is doing: the
// numbered-text expansion prepares a deletion or an insertion in its range
// and runs it, and an operation of its own notes that it re-flows the text.
enum class EditorMode { None = 0, Resequencing = 1, PreparedDeletion = 2, PreparedInsertion = 3 };
constexpr EditorMode runModeLast(EditorMode) {
    return EditorMode::PreparedInsertion;
}

inline EditorMode editorMode(const SharedState& state) {
    return runModeAs<EditorMode>(state);
}
inline void setEditorMode(SharedState& state, EditorMode mode) {
    setRunMode(state, mode);
}

} // namespace brevane
