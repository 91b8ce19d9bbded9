/*
 * Switches a MARSgram between NMAT ONE and TEXT in the middle of a wait for a key, by changing the
 * shared kind and redrawing around the interrupted step.
 */
#include "function_keys.h"

#include "message/message_info.h"

namespace brevane {

FunctionKeys::FunctionKeys(Ui& ui, SharedState& state, Marsgram& marsgram, Speaker& speaker)
    : ui_(ui), state_(state), marsgram_(marsgram), speaker_(speaker) {}

bool FunctionKeys::take(const Key& key) {
    if (!armed_ || !key.isExtended()) return false;
    if (key.scan == keys::ScanF1)
        state_.marsgramKind = marsgram_kind::NmatOne;
    else if (key.scan == keys::ScanF2)
        state_.marsgramKind = marsgram_kind::Text;
    else
        return false;
    ui_.messages.saveCursor();
    // Noted before the redraw, so a step that had the cursor hidden gets it back hidden.
    bool cursorWasVisible = ui_.screen.image().cursorVisible;
    showMessageInfo(marsgram_, state_, ui_);
    ui_.console.moveCursor(state_.savedCursorRow, state_.savedCursorColumn);
    if (!cursorWasVisible) ui_.console.hideCursor();
    speaker_.beep();
    return true;
}

} // namespace brevane
