#include "finishing_sequence.h"

#include "nmat_one_text.h"

namespace brevane {

void FinishingSequence::run() {
    // An NMAT ONE text is rebuilt on every pass, so edits made to it do not
    // survive a return to the editor.
    if (state_.marsgramKind == marsgram_kind::NmatOne) buildNmatOneText(marsgram_);
    editor_.runEditor();
    // Esc in the editor: back to the main menu, the record as it stands.
    if (state_.escapePressed == 1) return;
    textWindow_.showTextWindow();
    // The print menu follows the text window here.
    state_.runMode = run_mode::None;
}

} // namespace brevane
