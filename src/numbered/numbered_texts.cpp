/*
 * Works through the text one reference at a time, returning to the caller between stages so that
 * the editor can carry out each prepared change. The editor mode in the shared state tells the
 * next call where to resume, and editor_.range carries the marked words and the waiting wording
 * between calls. The two counters add up over these calls until the summary shows and clears them.
 */
#include "numbered_texts.h"

#include "editor/editor_mode.h"
#include "numbered_text_table.h"
#include "reference_scan.h"

namespace brevane {

namespace {
constexpr int MessageColumn = 10;
constexpr int ReplacedColumn = 17, ContinueColumn = 15;

// A number in a message stands between two blanks.
std::string asNumber(int n) {
    std::string text = " ";
    text += std::to_string(n);
    text += ' ';
    return text;
}
} // namespace

void NumberedTexts::expandNumberedTexts() {
    // Finding this mode on entry means that the insertion prepared by the previous call has been
    // handed over, so the replacement counts now and the scan below looks for the next one.
    if (editorMode(state_) == EditorMode::PreparedInsertion) {
        setEditorMode(state_, EditorMode::None);
        ++replacedCount_;
    }
    if (editorMode(state_) == EditorMode::PreparedDeletion) {
        prepareInsertion();
        return;
    }
    setEditorMode(state_, EditorMode::None);
    state_.inputValid = 1;
    ui_.messages.usePromptArea();
    ui_.messages.clearArea();
    scan();
}

// The deletion is done: the wording goes after the word that stood before
// the keyword.
void NumberedTexts::prepareInsertion() {
    EditRange& r = editor_.range;
    setEditorMode(state_, EditorMode::PreparedInsertion);
    // With a reference at words 3 to 4, the deletion leaves word 2 in front of the gap, so 3
    // becomes 2. A reference that began its line stays at word 1.
    if (r.editFromWord > 1) --r.editFromWord;
    m_.loadWorkLine(r.editFromLine);
    // The index made in prepareDeletion() describes the line before the deletion, so it is built
    // again; its entry [1][1] is the number of words now left.
    m_.buildWordIndex(m_.workLine(), 1);
    // Appended after the last word, a wording that begins without blanks
    // would run into that word ("HELLOARRIVED"); one blank keeps them apart.
    bool afterLastWord = !m_.workLine().empty() && r.editFromWord == m_.wordIndex[1][1];
    if (afterLastWord && !r.editBuffer.starts_with("&&") && !r.editBuffer.starts_with(" ") &&
        !m_.workLine().ends_with(" "))
        r.editBuffer.insert(r.editBuffer.begin(), ' ');
}

void NumberedTexts::scan() {
    ScannedReference found = scanForReference(m_.textLines);
    EditRange& r = editor_.range;
    referenceText_ = found.referenceText;
    switch (found.outcome) {
    case ScanOutcome::None:
        // When nothing was replaced there is no summary, and inputValid keeps the 1 set at the
        // start of the call.
        if (replacedCount_ != 0) showSummary();
        return;
    case ScanOutcome::EndsBeforeNumber:
        showErrorDisplay("");
        return;
    case ScanOutcome::Senseless:
        r.editFromLine = found.fromLine;
        m_.loadWorkLine(found.fromLine);
        showErrorDisplay("ARL or NMAT text that makes no sense beginning at line " +
                         asNumber(found.fromLine) + ".");
        return;
    case ScanOutcome::Found:
        prepareDeletion(found);
        return;
    }
}

// The reference is marked for the editor to delete, and its wording waits
// in the edit buffer for the insertion that follows.
void NumberedTexts::prepareDeletion(const ScannedReference& found) {
    EditRange& r = editor_.range;
    r.editFromLine = found.fromLine;
    r.editFromWord = found.fromWord;
    r.editToLine = found.toLine;
    r.editToWord = found.toWord;
    m_.buildWordIndex(m_.line(r.editFromLine), 1);
    m_.buildWordIndex(m_.line(r.editToLine), 2);
    m_.workLine().clear();
    auto entry = lookUpNumberedText(referenceText_);
    if (!entry) {
        m_.workLine() = referenceText_;
        showErrorDisplay("Unknown text " + referenceText_ + " beginning at line " +
                         asNumber(found.fromLine) + ".");
        return;
    }
    setEditorMode(state_, EditorMode::PreparedDeletion);
    r.editBuffer = (found.atLineStart ? "&&" : "") + std::string(entry->wording);
    // Added as soon as the deletion is prepared, while replacedCount_ goes up two calls later,
    // after the insertion.
    placesToEdit_ += entry->places;
}

void NumberedTexts::writeAt(int row, int column, const std::string& text) {
    ui_.console.moveCursor(row, column);
    ui_.console.write(text);
}

void NumberedTexts::showErrorDisplay(const std::string& firstLine) {
    ui_.messages.clearArea();
    int top = state_.areaTop;
    writeAt(top + 4, MessageColumn, firstLine);
    writeAt(top + 5, MessageColumn,
            "You must edit this manually before text processing can proceed.");
    writeAt(top + 7, MessageColumn, "Type <CR> to proceed");
    ui_.input.readKeyLine();
    state_.inputValid = 0;
    // With no mode left to resume, the next call scans afresh; replacedCount_ and placesToEdit_
    // stay, so the later summary includes the replacements made before this stop.
    setEditorMode(state_, EditorMode::None);
}

void NumberedTexts::showSummary() {
    textWindow_.showTextWindow();
    ui_.messages.clearArea();
    int top = state_.areaTop;
    writeAt(top + 4, ReplacedColumn,
            asNumber(replacedCount_) + " NMAT or ARL texts successfully replaced");
    writeAt(top + 5, MessageColumn,
            (placesToEdit_ == 0 ? std::string("No") : asNumber(placesToEdit_)) +
                " places in the text are known to need additional editing");
    writeAt(top + 7, ContinueColumn, "Type 'E'<CR> for additional edit, <CR> to continue ");
    Key key = ui_.console.waitForKey();
    if (key == keys::ascii(keys::Escape)) state_.escapePressed = 1;
    // Cleared whichever key was typed, so a following scan that finds nothing shows no second
    // summary.
    replacedCount_ = 0;
    placesToEdit_ = 0;
    // Only E asks for more editing through inputValid 0; Esc is reported by escapePressed alone,
    // and any other key continues.
    if (key == keys::ascii('E') || key == keys::ascii('e')) state_.inputValid = 0;
}

} // namespace brevane
