#include "finishing_sequence.h"

#include "nmat_one_text.h"

namespace brevane {

void FinishingSequence::run() {
    if (state_.marsgramKind == marsgram_kind::NmatOne) buildNmatOneText(marsgram_);
    textWindow_.showTextWindow();
    state_.runMode = run_mode::None;
}

} // namespace brevane
