#pragma once
#include "field_steps.h"
#include "finishing_sequence.h"
#include "message/text_window.h"
#include "record/marsgram.h"
#include "review_loop.h"
#include "screen/ui.h"

namespace brevane {

// A TEXT or NMAT ONE MARSgram typed field by field, then handed to the
// review loop. Esc at any question goes back to the main menu, keeping
// what was typed.
class KeyboardRun {
  public:
    KeyboardRun(Ui& ui, SharedState& state, Marsgram& marsgram, TextWindow& textWindow,
                FieldSteps& steps, ReviewLoop& reviewLoop, FinishingSequence& finishing)
        : ui_(ui), state_(state), m_(marsgram), textWindow_(textWindow), steps_(steps),
          reviewLoop_(reviewLoop), finishing_(finishing) {}

    // The first pass through the fields for marsgram_kind::Text or NmatOne.
    void run();

  private:
    bool nmatOne() const { return state_.marsgramKind == marsgram_kind::NmatOne; }
    void stepText();

    Ui& ui_;
    SharedState& state_;
    Marsgram& m_;
    TextWindow& textWindow_;
    FieldSteps& steps_;
    ReviewLoop& reviewLoop_;
    FinishingSequence& finishing_;
};

} // namespace brevane
