/*
 * Holds the operations on a MARSgram's ten text lines: filling them through the work line in
 * element 0, backing them up as a set, and indexing the words of two line slots.
 */
#include "marsgram.h"

#include "text/text_positions.h"

namespace brevane {

namespace {
bool validLine(int n) {
    return n >= 1 && n <= TextLineCount;
}
} // namespace

void Marsgram::clearText() {
    for (int n = 1; n <= TextLineCount; ++n)
        line(n).clear();
}

bool Marsgram::placeWorkLine() {
    if (isFull()) return false;
    for (int n = 1; n <= TextLineCount; ++n)
        if (line(n).empty()) {
            line(n) = workLine();
            break;
        }
    return true;
}

void Marsgram::loadWorkLine(int n) {
    if (validLine(n)) workLine() = line(n);
}

void Marsgram::storeWorkLine(int n) {
    workLine() = text::trimRight(workLine());
    if (validLine(n)) line(n) = workLine();
}

void Marsgram::backupText() {
    // Starts at 1, so the work line is neither saved nor restored.
    for (int n = 1; n <= TextLineCount; ++n)
        savedTextLines[n] = textLines[n];
}

void Marsgram::restoreText() {
    for (int n = 1; n <= TextLineCount; ++n)
        textLines[n] = savedTextLines[n];
}

void Marsgram::buildWordIndex(std::string_view s, int column) {
    if (column < 1 || column > 2) return;
    int count = 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only the last blank of a run starts a word: "GO  NOW" gives two words and position 4 in
        // row 2.
        bool nextIsBlank = i + 1 < s.size() && s[i + 1] == ' ';
        if (s[i] == ' ' && !nextIsBlank) {
            ++count;
            // A moved line can be longer than 70 characters; words past
            // row 80 are counted but have no row of their own.
            if (count < WordIndexRows) wordIndex[count][column] = static_cast<int>(i + 1);
        }
    }
    // Rows beyond this count keep older values until clearWordIndex.
    wordIndex[1][column] = count;
}

void Marsgram::clearWordIndex() {
    for (auto& row : wordIndex)
        row.fill(0);
}

} // namespace brevane
