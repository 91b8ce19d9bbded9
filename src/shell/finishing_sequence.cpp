#include "finishing_sequence.h"

#include "nmat_one_text.h"

namespace brevane {

bool FinishingSequence::textNeedsEditor() const {
    return state_.inputValid == 0 || state_.runMode == run_mode::PreparedDeletion ||
           state_.runMode == run_mode::PreparedInsertion;
}

void FinishingSequence::run() {
    do {
        // An NMAT ONE text is rebuilt on every pass, so edits made to it do
        // not survive a return to the editor. A replacement still lands: its
        // insertion stores the work line prepared after the deletion.
        if (state_.marsgramKind == marsgram_kind::NmatOne) buildNmatOneText(marsgram_);
        editor_.runEditor();
        // Esc in the editor or at the summary: back to the main menu, the
        // record as it stands.
        if (state_.escapePressed == 1) return;
        numberedTexts_.expandNumberedTexts();
        if (state_.escapePressed == 1) return;
    } while (textNeedsEditor());
    textWindow_.showTextWindow();
    // The print menu follows the text window here.
    state_.runMode = run_mode::None;
}

} // namespace brevane
