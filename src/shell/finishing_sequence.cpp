#include "finishing_sequence.h"

#include "record/nmat_one_text.h"

namespace brevane {

bool FinishingSequence::textNeedsEditor() const {
    return !succeeded(state_) || replacementPending();
}

bool FinishingSequence::replacementPending() const {
    return state_.runMode == run_mode::PreparedDeletion ||
           state_.runMode == run_mode::PreparedInsertion;
}

bool FinishingSequence::editText() {
    do {
        // An NMAT ONE text is rebuilt whenever the operator comes back to the
        // editor, so edits made to it do not survive. Not between the
        // deletion and the insertion of a replacement, though: a rebuild
        // there would bring back the references already replaced, and two
        // references in its fields would be replaced for ever.
        if (state_.marsgramKind == marsgram_kind::NmatOne && !replacementPending())
            buildNmatOneText(marsgram_);
        editor_.runEditor();
        // Esc in the editor or at the summary: back to the main menu, the
        // record as it stands.
        if (escaped(state_)) return false;
        numberedTexts_.expandNumberedTexts();
        if (escaped(state_)) return false;
    } while (textNeedsEditor());
    return true;
}

void FinishingSequence::run() {
    for (;;) {
        if (!editText()) return;
        textWindow_.showTextWindow();
        if (!printAndKeep()) return;
        // "Return to Editor": the same MARSgram goes round again.
        if (state_.runMode != run_mode::ReturnToEditor) break;
        state_.runMode = run_mode::None;
    }
    state_.runMode = run_mode::None;
}

bool FinishingSequence::printAndKeep() {
    for (;;) {
        printMenu_.printMenu();
        if (escaped(state_)) return false;
        if (state_.runMode != run_mode::SaveToFile && state_.runMode != run_mode::AppendToPrintFile)
            return true;
        saved_.run();
        if (succeeded(state_)) return true;
        // The save or append failed and the operator has been told: the
        // print menu comes back with the MARSgram still in memory, so it
        // can be printed or kept another way. The run mode a failed save
        // leaves (2) would open the special options instead.
        state_.inputValid = 1;
        state_.runMode = run_mode::None;
    }
}

} // namespace brevane
