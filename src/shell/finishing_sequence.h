#pragma once
#include "editor/text_editor.h"
#include "message/text_window.h"
#include "numbered/numbered_texts.h"
#include "record/marsgram.h"
#include "screen/shared_state.h"

namespace brevane {

// The path every MARSgram takes once its fields are complete: the NMAT ONE
// text is rebuilt, the operator edits the text, the numbered texts are
// replaced by their wording (going back to the editor for each deletion
// and insertion, and for any reference the operator must correct), and
// the finished text is shown in the text window above the main menu.
class FinishingSequence {
  public:
    FinishingSequence(SharedState& state, Marsgram& marsgram, TextWindow& textWindow,
                      TextEditor& editor, NumberedTexts& numberedTexts)
        : state_(state), marsgram_(marsgram), textWindow_(textWindow), editor_(editor),
          numberedTexts_(numberedTexts) {}

    void run();

  private:
    // True when the editor must run again: a replacement is half done or
    // the text needs the operator's hand.
    bool textNeedsEditor() const;

    SharedState& state_;
    Marsgram& marsgram_;
    TextWindow& textWindow_;
    TextEditor& editor_;
    NumberedTexts& numberedTexts_;
};

} // namespace brevane
