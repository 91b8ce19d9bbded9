#pragma once
#include <string>

#include "editor_mode.h"
#include "message/text_window.h"
#include "record/marsgram.h"
#include "screen/ui.h"
#include "text_cuts.h"

namespace brevane {

// The editor of the ten text lines: Delete, Insert, Move and Resequence by
// line and word number, with the chosen line shown under a number for
// each word. Entered in EditorMode::PreparedDeletion or PreparedInsertion
// it carries out the deletion or insertion the numbered-text expansion
// prepared in `range`, and returns.
class TextEditor {
  public:
    TextEditor(Ui& ui, SharedState& state, Marsgram& marsgram, TextWindow& textWindow)
        : ui_(ui), state_(state), m_(marsgram), textWindow_(textWindow) {}

    void runEditor();

    // The editor's variables; the expansion sets them before a
    // programmatic entry.
    EditRange range;

  private:
    enum class Outcome { Menu, Exit, Return };

    Outcome chooseFromMenu();
    Outcome runItem(int item);
    Outcome deleteText();
    Outcome cutRange();
    Outcome insertText();
    Outcome insertIntoWorkLine();
    Outcome moveText();
    Outcome placeMoved();
    Outcome resequenceRange();

    // The questions: false when the operator pressed Esc.
    bool askLine(const char* question);
    bool askWord(const char* question, const std::string& line, int column);
    void showWordPicker(const std::string& line, int column);
    Outcome notLegal();
    bool checkEditRange();

    Ui& ui_;
    SharedState& state_;
    Marsgram& m_;
    TextWindow& textWindow_;
};

} // namespace brevane
