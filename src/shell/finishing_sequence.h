#pragma once
#include "editor/text_editor.h"
#include "message/text_window.h"
#include "record/marsgram.h"
#include "screen/shared_state.h"

namespace brevane {

// The path every MARSgram takes once its fields are complete: the NMAT ONE
// text is rebuilt, the operator edits the text, and the finished text is
// shown in the text window above the main menu.
class FinishingSequence {
  public:
    FinishingSequence(SharedState& state, Marsgram& marsgram, TextWindow& textWindow,
                      TextEditor& editor)
        : state_(state), marsgram_(marsgram), textWindow_(textWindow), editor_(editor) {}

    void run();

  private:
    SharedState& state_;
    Marsgram& marsgram_;
    TextWindow& textWindow_;
    TextEditor& editor_;
};

} // namespace brevane
