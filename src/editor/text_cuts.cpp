/*
 * Cuts words out of text lines and puts words into them, using a word index built beforehand. Row
 * 1 of an index column holds the number of words; row k from 2 on holds the position, counted from
 * 1, of the blank before word k. A move takes two calls: cutForMove fills editBuffer, then
 * placeMovedText puts it back once column 1 has been rebuilt for the target line.
 */
#include "text_cuts.h"

#include <algorithm>

#include "resequence.h"
#include "text/text_positions.h"

namespace brevane {

namespace {

// At least 1 even for an empty line, which keeps the bounds in withinLine in order: std::clamp is
// undefined when the upper bound is below the lower.
int wordCount(const Marsgram& m, int c) {
    return std::max(1, wordEntry(m, 1, c));
}

// A word number held within the words of the line in column c.
int withinLine(const Marsgram& m, int word, int c) {
    return std::clamp(word, 1, wordCount(m, c));
}

// The text before word k (nothing for word 1) and everything after the
// blank before word k.
std::string before(const std::string& line, const Marsgram& m, int k, int c) {
    // Word 1 needs its own case because row 1 holds the count, not a position. For word 3 of "THE
    // RED FOX" the entry is 8, so the first 7 characters, "THE RED", come back.
    return k <= 1 ? std::string() : text::left(line, wordEntry(m, k, c) - 1);
}
std::string fromWord(const std::string& line, const Marsgram& m, int k, int c) {
    return text::mid(line, wordEntry(m, k, c) + 1);
}

bool endsSentence(const std::string& s) {
    char last = s.empty() ? '\0' : s.back();
    return last == '.' || last == '?';
}

// Goes through the work line, so whatever that held is overwritten.
void store(Marsgram& m, int n, const std::string& text) {
    m.workLine() = text;
    m.storeWorkLine(n);
}

// The result is a reference, so the empty string must outlive the call and is static.
const std::string& lineOrEmpty(const Marsgram& m, int n) {
    static const std::string empty;
    return n >= 1 && n <= TextLineCount ? m.line(n) : empty;
}

} // namespace

int wordEntry(const Marsgram& m, int k, int c) {
    if (k < 0 || k >= WordIndexRows || c < 0 || c > 2) return 0;
    return m.wordIndex[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
}

int pickableWords(const Marsgram& m, int c) {
    // A cut after word k reads row k + 1, and the last row is WordIndexRows - 1, so no word past
    // WordIndexRows - 2 can be picked.
    return std::min(wordCount(m, c), WordIndexRows - 2);
}

bool isForwardRange(const EditRange& r) {
    return r.editFromLine < r.editToLine ||
           (r.editFromLine == r.editToLine && r.editToWord >= r.editFromWord);
}

void deleteRange(Marsgram& m, const EditRange& r) {
    // Copies, because store changes the lines while the index positions still refer to the old
    // text.
    const std::string fromLine = lineOrEmpty(m, r.editFromLine);
    const std::string toLine = lineOrEmpty(m, r.editToLine);
    int first = withinLine(m, r.editFromWord, 1);
    int last = withinLine(m, r.editToWord, 2);
    // After the last word there is no next blank to look up, so toEnd guards each use of row last
    // + 1.
    bool toEnd = last == wordCount(m, 2);
    if (r.editFromLine != r.editToLine) {
        // The two lines are not joined: the first keeps the words before the range, the last keeps
        // those after it.
        store(m, r.editFromLine, before(fromLine, m, first, 1));
        for (int n = r.editFromLine + 1; n < r.editToLine; ++n)
            store(m, n, "");
        store(m, r.editToLine, toEnd ? "" : fromWord(toLine, m, last + 1, 2));
        return;
    }
    // Deleting words 2 to 3 of "THE RED FOX RAN" finds the blank before word 4 at 12 and keeps
    // "RAN"; "THE" and one blank then go in front.
    std::string kept = toEnd ? "" : fromWord(fromLine, m, last + 1, 2);
    if (first > 1) kept = before(fromLine, m, first, 1) + (toEnd ? "" : " " + kept);
    store(m, r.editFromLine, kept);
}

std::string insertAfterWord(const std::string& line, const std::string& text, int afterWord,
                            const Marsgram& m) {
    if (text.starts_with("&&")) {
        // Skips every leading "&" and blank, so "&& NEW" gives "NEW", two blanks and the old line.
        std::size_t start = text.find_first_not_of("& ");
        return (start == std::string::npos ? "" : text.substr(start)) + "  " + line;
    }
    if (line.empty()) return text::trimLeft(text);
    int word = withinLine(m, afterWord, 1);
    if (word == wordCount(m, 1)) return line + text;
    // The blank before the next word stands on both sides of the text.
    int p = wordEntry(m, word + 1, 1);
    // Inserting "RED" after word 1 of "THE FOX": p is 4, which gives "THE ", "RED" and " FOX".
    return text::left(line, p) + text + text::mid(line, p);
}

void cutForMove(Marsgram& m, EditRange& r) {
    const std::string fromLine = lineOrEmpty(m, r.editFromLine);
    const std::string toLine = lineOrEmpty(m, r.editToLine);
    int first = withinLine(m, r.editFromWord, 1);
    int last = withinLine(m, r.editToWord, 2);
    bool toEnd = last == wordCount(m, 2);
    // Not a position when first is 1, where the row holds the word count; likewise nextBlank means
    // nothing when toEnd is set. The branches below use neither in those cases.
    int firstBlank = wordEntry(m, first, 1);
    int nextBlank = wordEntry(m, last + 1, 2);
    std::string& moved = r.editBuffer;
    if (r.editFromLine == r.editToLine) {
        if (first == 1) {
            moved = toEnd ? fromLine : text::left(fromLine, nextBlank - 1);
            store(m, r.editFromLine, toEnd ? "" : text::mid(fromLine, nextBlank + 1));
        } else if (toEnd) {
            moved = text::mid(fromLine, firstBlank + 1);
            store(m, r.editFromLine, text::left(fromLine, firstBlank - 1));
        } else {
            // Words 2 to 3 of "THE RED FOX RAN" have blanks at 4 and 12: 7 characters from
            // position 5, "RED FOX", are moved and "THE RAN" stays.
            moved = text::mid(fromLine, firstBlank + 1, nextBlank - firstBlank - 1);
            store(m, r.editFromLine,
                  text::left(fromLine, firstBlank) + text::mid(fromLine, nextBlank + 1));
        }
        return;
    }
    moved = first == 1 ? fromLine : text::mid(fromLine, firstBlank + 1);
    store(m, r.editFromLine, before(fromLine, m, first, 1));
    // sentenceSpacing trims before it adds blanks, so an empty line inside the range does not
    // widen the gap.
    sentenceSpacing(moved);
    for (int n = r.editFromLine + 1; n < r.editToLine; ++n) {
        moved += lineOrEmpty(m, n);
        sentenceSpacing(moved);
        store(m, n, "");
    }
    moved += toEnd ? toLine : text::left(toLine, nextBlank - 1);
    store(m, r.editToLine, toEnd ? "" : text::mid(toLine, nextBlank + 1));
    sentenceSpacing(moved);
}

bool placeMovedText(Marsgram& m, EditRange& r) {
    // The from fields now name the target of the move, no longer the range that was cut.
    const std::string line = lineOrEmpty(m, r.editFromLine);
    if (line.empty()) {
        store(m, r.editFromLine, r.editBuffer);
        return false;
    }
    int word = withinLine(m, r.editFromWord, 1);
    if (word == wordCount(m, 1)) {
        std::string kept = text::trimRight(line);
        store(m, r.editFromLine, kept + (endsSentence(kept) ? "  " : " ") + r.editBuffer);
        return true;
    }
    std::string moved = r.editBuffer + (endsSentence(r.editBuffer) ? "  " : " ");
    int p = wordEntry(m, word + 1, 1);
    // Resumes at p + 1, past the blank, because moved already ends in blanks of its own.
    store(m, r.editFromLine, text::left(line, p) + moved + text::mid(line, p + 1));
    return true;
}

} // namespace brevane
