#pragma once
#include "record/marsgram.h"
#include "message/text_window.h"
#include "screen/shared_state.h"

namespace brevane {

// The path every MARSgram takes once its fields are complete: the NMAT ONE
// text is rebuilt, and the finished text is shown in the text window above
// the main menu.
class FinishingSequence {
  public:
    FinishingSequence(SharedState& state, Marsgram& marsgram, TextWindow& textWindow)
        : state_(state), marsgram_(marsgram), textWindow_(textWindow) {}

    void run();

  private:
    SharedState& state_;
    Marsgram& marsgram_;
    TextWindow& textWindow_;
};

} // namespace brevane
