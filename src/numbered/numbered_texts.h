#pragma once
#include <string>

#include "editor/text_editor.h"
#include "message/text_window.h"
#include "numbered/reference_scan.h"
#include "record/marsgram.h"
#include "screen/ui.h"

namespace brevane {

// Replaces ARL and NMAT references in the text by their wording, in
// stages that alternate with the editor: one call finds a reference and
// prepares its deletion (EditorMode::PreparedDeletion), the next prepares
// the insertion of the wording (EditorMode::PreparedInsertion), the next counts it and scans again
// from line 1. A reference that cannot be replaced stops the expansion with a display and
// inputValid 0; when none is left, a summary reports the replacements.
class NumberedTexts {
  public:
    NumberedTexts(Ui& ui, SharedState& state, Marsgram& marsgram, TextWindow& textWindow,
                  TextEditor& editor)
        : ui_(ui), state_(state), m_(marsgram), textWindow_(textWindow), editor_(editor) {}

    void expandNumberedTexts();

    // Kept from call to call, and across an error display, until the
    // summary reports them.
    int replacedCount() const { return replacedCount_; }
    int placesToEdit() const { return placesToEdit_; }

  private:
    void prepareDeletion(const ScannedReference& found);
    void prepareInsertion();
    void scan();
    void showErrorDisplay(const std::string& firstLine);
    void showSummary();
    void writeAt(int row, int column, const std::string& text);

    Ui& ui_;
    SharedState& state_;
    Marsgram& m_;
    TextWindow& textWindow_;
    TextEditor& editor_;

    std::string referenceText_;
    int replacedCount_ = 0;
    int placesToEdit_ = 0;
};

} // namespace brevane
