/*
 * Runs the editor's menu and its four operations on the text lines. An operation asks for line and
 * word numbers, which come back in the shared choiceNumber, gathers them in range, and then cuts,
 * inserts or re-flows. Asking for a word also builds the index column that the cuts depend on, so
 * the question must come before the cut. The outcome steers the loop: Menu shows the menu again,
 * Exit leaves and clears the mode, and Return leaves with a prepared mode still set.
 */
#include "text_editor.h"

#include <algorithm>
#include <array>

#include "resequence.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
// The place of "Exit Editor" in the menu list. runItem has no case for it and leaves through its
// default, so a new item must be added in both places.
constexpr int ExitItem = 5;

constexpr const char* NotLegal = "A choice of 0 or <CR> is not legal here!";
constexpr const char* InvalidRange = "Invalid Line/Word Choice!  Try again.";
constexpr const char* NoText = "There is no text on that line!";
constexpr const char* InsertTooLong = "Limit insert text to 70 characters or less.";
constexpr const char* TooLong = "The message generated during resequencing is too long!";
constexpr const char* MoveNotReflowed =
    "Unable to Auto-resequence after move, try manual resequence.";

// The word picker: the line on row 22 from column 5, the units digit of
// each word number on row 21 above the word's first character, the tens
// digit on row 20.
constexpr int PickerLineRow = 22, PickerUnitsRow = 21, PickerTensRow = 20, PickerColumn = 5;
constexpr int InsertRow = 19, InsertColumn = 5;
} // namespace

void TextEditor::runEditor() {
    state_.inputValid = 1;
    Outcome outcome = Outcome::Menu;
    // In a prepared mode no question is asked: range must already be filled, with both index
    // columns built for a deletion, or the work line and column 1 for an insertion.
    if (editorMode(state_) == EditorMode::PreparedDeletion) {
        // A failed insertion that follows undoes only this replacement.
        m_.backupText();
        outcome = cutRange();
    } else if (editorMode(state_) == EditorMode::PreparedInsertion) {
        // No backup is taken here. If the text does not fit, insertIntoWorkLine restores the last
        // backup and clears the mode, and the menu opens.
        outcome = insertIntoWorkLine();
    }
    while (outcome == Outcome::Menu)
        outcome = chooseFromMenu();
    if (outcome == Outcome::Exit) setEditorMode(state_, EditorMode::None);
}

TextEditor::Outcome TextEditor::chooseFromMenu() {
    // There is one level of undo: each return to the menu makes the current text, finished edits
    // included, the new restore point.
    m_.backupText();
    ui_.messages.usePromptArea();
    ui_.messages.clearArea();
    textWindow_.showTextWindow();
    const int item = ui_.menus.choose(
        "[ Brevane Editor ]",
        {"Delete text", "Insert text", "Move text", "Resequence text", "Exit Editor"}, ExitItem);
    if (item == 0) return Outcome::Exit;
    // Drops the entries left from the previous operation's lines.
    m_.clearWordIndex();
    ui_.messages.clearArea();
    return runItem(item);
}

TextEditor::Outcome TextEditor::runItem(int item) {
    switch (item) {
    case 1:
        return deleteText();
    case 2:
        return insertText();
    case 3:
        return moveText();
    case 4:
        return resequenceRange();
    default:
        return Outcome::Exit;
    }
}

// False means the question was escaped, and the callers then leave the editor, not just the
// operation. A 0 counts as an answer, and each caller decides what it means.
bool TextEditor::askLine(const char* question) {
    // Set anew for each line question, because showWordPicker leaves a word limit here.
    state_.choiceLimit = TextLineCount;
    ui_.messages.clearArea();
    state_.windowLines[1] = question;
    ui_.input.askNumericChoice();
    return !escaped(state_);
}

bool TextEditor::askWord(const char* question, const std::string& line, int column) {
    ui_.messages.clearArea();
    // Must come before the question: it builds the index column and sets choiceLimit for this
    // line.
    showWordPicker(line, column);
    state_.windowLines[1] = question;
    ui_.input.askNumericChoice();
    return !escaped(state_);
}

void TextEditor::showWordPicker(const std::string& line, int column) {
    m_.buildWordIndex(line, column);
    auto put = [&](int row, int x, int digit) {
        if (x > ScreenColumns) return; // a moved line can run past the screen
        ui_.console.moveCursor(row, x);
        ui_.console.write(std::string(1, static_cast<char>('0' + digit)));
    };
    // Word 1 is drawn apart from the loop because row 1 of the index holds the word count, not a
    // position.
    put(PickerUnitsRow, PickerColumn, 1);
    int count = std::min(wordEntry(m_, 1, column), WordIndexRows - 1);
    for (int k = 2; k <= count; ++k) {
        // The entry is the blank before the word, so adding the column of the line's first
        // character lands on the word itself: in "THE RED" the blank is 4 and the R stands in
        // column 9.
        int x = wordEntry(m_, k, column) + PickerColumn;
        put(PickerUnitsRow, x, k % 10);
        // Word 12 shows a 2 on the units row and a 1 above it.
        if (k >= 10) put(PickerTensRow, x, (k / 10) % 10);
    }
    ui_.console.moveCursor(PickerLineRow, PickerColumn);
    // Cut so that the last character shown falls in the last screen column.
    ui_.console.write(text::left(line, ScreenColumns - PickerColumn + 1));
    state_.choiceLimit = pickableWords(m_, column);
}

TextEditor::Outcome TextEditor::notLegal() {
    ui_.messages.warn(NotLegal);
    m_.restoreText();
    return Outcome::Menu;
}

bool TextEditor::checkEditRange() {
    if (isForwardRange(range)) return true;
    // Stays 0 on return; both callers set it back to 1 before they go to the menu.
    state_.inputValid = 0;
    ui_.messages.warn(InvalidRange);
    return false;
}

TextEditor::Outcome TextEditor::deleteText() {
    if (!askLine("Delete FROM what LINE number?")) return Outcome::Exit;
    // The start of the range has no default, unlike its end, where 0 repeats the starting line or
    // word.
    if (state_.choiceNumber == 0) return notLegal();
    range.editFromLine = state_.choiceNumber;
    m_.loadWorkLine(range.editFromLine);
    if (!askWord("Delete FROM what WORD?", m_.workLine(), 1)) return Outcome::Exit;
    if (state_.choiceNumber == 0) return notLegal();
    range.editFromWord = state_.choiceNumber;
    if (!askLine("Delete TO what LINE?")) return Outcome::Exit;
    range.editToLine = state_.choiceNumber == 0 ? range.editFromLine : state_.choiceNumber;
    m_.loadWorkLine(range.editToLine);
    // Column 2 is built even when both ends lie on the same line, since deleteRange always takes
    // the end of the range from it.
    if (!askWord("Delete THRU what WORD?", m_.workLine(), 2)) return Outcome::Exit;
    // The starting word's number may be too high for a shorter to-line; deleteRange holds it
    // within that line's words.
    range.editToWord = state_.choiceNumber == 0 ? range.editFromWord : state_.choiceNumber;
    if (!checkEditRange()) {
        state_.inputValid = 1;
        return Outcome::Menu;
    }
    return cutRange();
}

TextEditor::Outcome TextEditor::cutRange() {
    deleteRange(m_, range);
    // The mode tells who asked: a prepared deletion returns to the caller, one chosen from the
    // menu goes back there.
    return editorMode(state_) == EditorMode::PreparedDeletion ? Outcome::Return : Outcome::Menu;
}

TextEditor::Outcome TextEditor::insertText() {
    for (;;) {
        ui_.messages.clearArea();
        state_.windowLines[1] = "Type line of text to be inserted, <CR> when finished";
        ui_.messages.showInformation();
        ui_.console.moveCursor(InsertRow, InsertColumn);
        ui_.messages.saveCursor();
        ui_.input.readKeyLine();
        if (escaped(state_)) return Outcome::Exit;
        // A line that is too long must be typed again; the text itself is still unchanged.
        if (state_.inputLine.size() <= static_cast<std::size_t>(TextLineLength)) break;
        ui_.messages.warn(InsertTooLong);
    }
    range.editBuffer = state_.inputLine;
    if (!askLine("Into what LINE should the new text be inserted?")) return Outcome::Exit;
    if (state_.choiceNumber == 0) return notLegal();
    range.editFromLine = state_.choiceNumber;
    m_.loadWorkLine(range.editFromLine);
    if (!askWord("AFTER what WORD should the text be inserted?", m_.workLine(), 1))
        return Outcome::Exit;
    if (state_.choiceNumber == 0) return notLegal();
    range.editFromWord = state_.choiceNumber;
    return insertIntoWorkLine();
}

// Puts editBuffer into the work line, stores it and re-flows from that
// line on, one line further each time it does not fit.
TextEditor::Outcome TextEditor::insertIntoWorkLine() {
    // Needs the target line in the work line and column 1 built from it, as loadWorkLine and
    // askWord leave them in insertText.
    m_.workLine() = insertAfterWord(m_.workLine(), range.editBuffer, range.editFromWord, m_);
    m_.storeWorkLine(range.editFromLine);
    range.editToLine = range.editFromLine;
    range.editBuffer.clear();
    for (;;) {
        // A prepared mode is left alone, so only the editor's own operation is marked here and
        // cleared after the loop.
        if (editorMode(state_) == EditorMode::None) setEditorMode(state_, EditorMode::Resequencing);
        state_.inputValid = 1;
        // A failed call leaves the inserted text in its line, so the next try can take in one more
        // line, whose free space may absorb the overflow.
        if (resequenceText(m_, range.editFromLine, range.editToLine)) break;
        state_.inputValid = 0;
        if (++range.editToLine > TextLineCount) {
            setEditorMode(state_, EditorMode::None);
            m_.restoreText();
            ui_.messages.warn(TooLong);
            return Outcome::Menu;
        }
    }
    if (editorMode(state_) == EditorMode::Resequencing) setEditorMode(state_, EditorMode::None);
    // A prepared insertion still has its mode here and returns to the caller.
    return editorMode(state_) == EditorMode::None ? Outcome::Menu : Outcome::Return;
}

TextEditor::Outcome TextEditor::moveText() {
    if (!askLine("Move text BEGINNING with what LINE number?")) return Outcome::Exit;
    if (state_.choiceNumber == 0) return notLegal();
    range.editFromLine = state_.choiceNumber;
    m_.loadWorkLine(range.editFromLine);
    // Checked before the word question, as an empty line has no word to move. Nothing has been cut
    // yet, so no restore is needed.
    if (m_.workLine().empty()) {
        ui_.messages.warn(NoText);
        return Outcome::Menu;
    }
    if (!askWord("What is the first WORD to move?", m_.workLine(), 1)) return Outcome::Exit;
    if (state_.choiceNumber == 0) return notLegal();
    range.editFromWord = state_.choiceNumber;
    if (!askLine("What is the ending LINE for the text to be moved?")) return Outcome::Exit;
    // Here 0 does not stand for the starting line, as it does in deleteText.
    if (state_.choiceNumber == 0) return notLegal();
    m_.loadWorkLine(state_.choiceNumber);
    if (m_.workLine().empty()) {
        ui_.messages.warn(NoText);
        return Outcome::Menu;
    }
    range.editToLine = state_.choiceNumber;
    if (!askWord("What is the last WORD to be moved?", m_.workLine(), 2)) return Outcome::Exit;
    // 0 reads as in Delete: the range ends at its first word.
    range.editToWord = state_.choiceNumber == 0 ? range.editFromWord : state_.choiceNumber;
    if (!checkEditRange()) {
        state_.inputValid = 1;
        return Outcome::Menu;
    }
    // Must follow the range check, since the cut takes a forward range for granted.
    cutForMove(m_, range);
    textWindow_.showTextWindow();
    Outcome outcome = placeMoved();
    // The cut text lives only in the buffer until it is placed: leaving
    // here puts the text back as it was, so nothing is lost.
    if (outcome == Outcome::Exit) m_.restoreText();
    return outcome;
}

TextEditor::Outcome TextEditor::placeMoved() {
    for (;;) {
        if (!askLine("To what LINE shall the text be moved?")) return Outcome::Exit;
        // The text is already cut, so a 0 asks for the line again instead of going through
        // notLegal, which would end the move.
        if (state_.choiceNumber == 0) continue;
        // Overwrites the source range, which is no longer needed once cutForMove has run.
        range.editFromLine = state_.choiceNumber;
        m_.loadWorkLine(range.editFromLine);
        if (!askWord("AFTER what WORD should the text be inserted?", m_.workLine(), 1))
            return Outcome::Exit;
        if (state_.choiceNumber != 0) break;
    }
    range.editFromWord = state_.choiceNumber;
    if (!placeMovedText(m_, range)) return Outcome::Menu;
    range.editToLine = range.editFromLine;
    for (;;) {
        state_.inputValid = 1;
        if (editorMode(state_) == EditorMode::None) setEditorMode(state_, EditorMode::Resequencing);
        if (resequenceText(m_, range.editFromLine, range.editToLine)) break;
        if (++range.editToLine >= TextLineCount) {
            // Unlike a failed insertion, nothing is restored: the moved text stays in its line,
            // however long, and the next menu backs it up that way.
            setEditorMode(state_, EditorMode::None);
            ui_.messages.warn(MoveNotReflowed);
            return Outcome::Menu;
        }
    }
    if (editorMode(state_) == EditorMode::Resequencing) setEditorMode(state_, EditorMode::None);
    return Outcome::Menu;
}

TextEditor::Outcome TextEditor::resequenceRange() {
    setEditorMode(state_, EditorMode::None);
    if (!askLine("Resequence Text FROM what line?")) return Outcome::Exit;
    // 0 means the first line here and the last line below, so two zeros re-flow the whole text.
    range.editFromLine = state_.choiceNumber == 0 ? 1 : state_.choiceNumber;
    if (!askLine("Resequence Text TO what line?")) return Outcome::Exit;
    range.editToLine = state_.choiceNumber == 0 ? TextLineCount : state_.choiceNumber;
    range.editFromWord = 0;
    range.editToWord = 0;
    // Equal lines are refused too, so the menu item needs a range of at least two lines.
    if (range.editFromLine >= range.editToLine) {
        ui_.messages.warn(InvalidRange);
        state_.inputValid = 1;
        return Outcome::Menu;
    }
    // A success can also shift lines after the range, because the empty ones behind it are closed
    // up.
    if (!resequenceText(m_, range.editFromLine, range.editToLine)) {
        m_.restoreText();
        ui_.messages.warn(TooLong);
    }
    return Outcome::Menu;
}

} // namespace brevane
