#pragma once
#include <string>

#include "record/marsgram.h"

namespace brevane {

// The editor's own variables: the range of an operation by line and word
// number, and the text being inserted or moved. Column 1 of the word index
// describes the from-line (or the line inserted into), column 2 the to-line.
struct EditRange {
    int editFromLine = 0;
    int editFromWord = 0;
    int editToLine = 0;
    int editToWord = 0;
    std::string editBuffer;
};

// Entry (k, c) of the word index, 0 outside its rows and columns.
int wordEntry(const Marsgram& m, int k, int c);
// The number of words that can be picked in column c: every word that has
// a row of its own, and the next one's row for a cut after it.
int pickableWords(const Marsgram& m, int c);

// True when the range runs forwards: from an earlier line to a later one,
// or on one line from a word to the same or a later word.
bool isForwardRange(const EditRange& r);

// Deletes words editFromWord of editFromLine through editToWord of
// editToLine, with the columns of both lines built. Lines in between
// become empty; changed lines lose their trailing blanks.
void deleteRange(Marsgram& m, const EditRange& r);

// The line with the text inserted after word `afterWord` (column 1
// describes the line). A text marked "&&" goes before word 1, two blanks
// ahead of the line; into an empty line the text goes without its
// leading blanks; after the last word it is appended directly.
std::string insertAfterWord(const std::string& line, const std::string& text, int afterWord,
                            const Marsgram& m);

// Cuts the range out into editBuffer for a move, with sentence spacing
// between lines taken from different text lines.
void cutForMove(Marsgram& m, EditRange& r);

// Places editBuffer after word editFromWord of line editFromLine (column 1
// built for it). False when the line was empty and simply took the text,
// which is then not re-flowed.
bool placeMovedText(Marsgram& m, EditRange& r);

} // namespace brevane
