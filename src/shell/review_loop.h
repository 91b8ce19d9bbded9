#pragma once
#include "field_steps.h"
#include "finishing_sequence.h"
#include "record/marsgram.h"
#include "screen/ui.h"

namespace brevane {

// The review loop that every MARSgram passes once its record is filled:
// the information screen, and a field re-entered by its item number until
// the operator answers 0, which hands over to the finishing sequence. Esc
// returns towards the main menu with the record as it stands.
//
// How a source enters it: fill the Marsgram record, leave marsgramKind as
// the main menu set it (marsgram_kind::File for a traffic run or a
// recall), then call run() through Program::Parts::reviewLoop. The keyboard run does so after its
// first pass; the traffic file run once the record is accepted and its time of receipt computed;
// the recall once a saved MARSgram is read. run() sets ReviewMode::Reviewing itself and
// returns when the MARSgram is finished or abandoned; the caller then returns to the main menu.
class ReviewLoop {
  public:
    ReviewLoop(Ui& ui, SharedState& state, Marsgram& marsgram, FieldSteps& steps,
               FinishingSequence& finishing)
        : ui_(ui), state_(state), m_(marsgram), steps_(steps), finishing_(finishing) {}

    void run();

  private:
    Ui& ui_;
    SharedState& state_;
    Marsgram& m_;
    FieldSteps& steps_;
    FinishingSequence& finishing_;
};

} // namespace brevane
