#include "finishing_sequence.h"

#include "nmat_one_text.h"

namespace brevane {

void FinishingSequence::run() {
    if (state_.marsgramKind == 2) buildNmatOneText(marsgram_);
    textWindow_.showTextWindow();
    state_.runMode = 0;
}

} // namespace brevane
