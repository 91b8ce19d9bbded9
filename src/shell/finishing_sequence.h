#pragma once
#include <optional>

#include "editor/text_editor.h"
#include "message/text_window.h"
#include "numbered/numbered_texts.h"
#include "print/print_menu.h"
#include "record/marsgram.h"
#include "saved/saved_marsgrams.h"
#include "screen/shared_state.h"

namespace brevane {

// The path every MARSgram takes once its fields are complete: the NMAT ONE
// text is rebuilt, the operator edits the text, the numbered texts are
// replaced by their wording (going back to the editor for each deletion
// and insertion, and for any reference the operator must correct), the
// finished text is shown in the text window, and the print menu prints it,
// or has it saved or appended, or sends it back to the editor.
class FinishingSequence {
  public:
    FinishingSequence(SharedState& state, Marsgram& marsgram, TextWindow& textWindow,
                      TextEditor& editor, NumberedTexts& numberedTexts, PrintMenu& printMenu,
                      SavedMarsgrams& saved)
        : state_(state), marsgram_(marsgram), textWindow_(textWindow), editor_(editor),
          numberedTexts_(numberedTexts), printMenu_(printMenu), saved_(saved) {}

    void run();

  private:
    // True when the editor must run again: a replacement is half done or
    // the text needs the operator's hand.
    bool textNeedsEditor() const;
    // True between the steps of a replacement, which the editor carries out.
    bool replacementPending() const;
    // The editor and the numbered texts until the text is done; false on Esc.
    bool editText();
    // The print menu and the save or append it asks for: what the
    // operator chose there, or nothing on Esc.
    std::optional<PrintOutcome> printAndKeep();

    SharedState& state_;
    Marsgram& marsgram_;
    TextWindow& textWindow_;
    TextEditor& editor_;
    NumberedTexts& numberedTexts_;
    PrintMenu& printMenu_;
    SavedMarsgrams& saved_;
};

} // namespace brevane
