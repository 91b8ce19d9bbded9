#include "finishing_sequence.h"

#include "record/nmat_one_text.h"

namespace brevane {

bool FinishingSequence::textNeedsEditor() const {
    return !succeeded(state_) || replacementPending();
}

bool FinishingSequence::replacementPending() const {
    return editorMode(state_) == EditorMode::PreparedDeletion ||
           editorMode(state_) == EditorMode::PreparedInsertion;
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
        const std::optional<PrintOutcome> outcome = printAndKeep();
        if (!outcome) return;
        clearRunMode(state_);
        // "Return to Editor": the same MARSgram goes round again.
        if (*outcome != PrintOutcome::ReturnToEditor) return;
    }
}

std::optional<PrintOutcome> FinishingSequence::printAndKeep() {
    for (;;) {
        const PrintOutcome outcome = printMenu_.printMenu();
        if (escaped(state_)) return std::nullopt;
        if (outcome == PrintOutcome::SaveToFile)
            saved_.run(SavedRequest::Save);
        else if (outcome == PrintOutcome::AppendToPrintFile)
            saved_.run(SavedRequest::Append);
        else
            return outcome;
        if (succeeded(state_)) return outcome;
        // The save or append failed and the operator has been told: the
        // print menu comes back with the MARSgram still in memory, so it
        // can be printed or kept another way.
        state_.inputValid = 1;
        clearRunMode(state_);
    }
}

} // namespace brevane
