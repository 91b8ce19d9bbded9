#include "review_loop.h"

#include "message/message_info.h"

namespace brevane {

void ReviewLoop::run() {
    for (;;) {
        showMessageInfo(m_, state_, ui_);
        // F1 and F2 may change the kind at any question, so the limit is
        // taken again on every pass.
        state_.choiceLimit =
            state_.marsgramKind == marsgram_kind::NmatOne ? NmatOneItems : TextItems;
        setReviewMode(state_, ReviewMode::Reviewing);
        state_.windowLines[1] = "Enter number of item to change, 0 or <CR> if all correct.";
        ui_.messages.clearArea();
        ui_.input.askNumericChoice();
        if (escaped(state_)) return;
        if (state_.choiceNumber == 0) {
            finishing_.run();
            return;
        }
        steps_.runItem(state_.choiceNumber);
        if (escaped(state_)) return;
    }
}

} // namespace brevane
