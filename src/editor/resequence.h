#pragma once
#include <string>

#include "record/marsgram.h"

namespace brevane {

// Ends a running text the way a sentence or phrase ends before the next
// one is joined to it: trailing blanks go, then two blanks follow a "." or
// "?" and one blank anything else. An empty text stays empty.
void sentenceSpacing(std::string& buffer);

// Re-flows text lines from..to into lines of at most 70 characters and
// closes up the empty lines after the range. False when the result does
// not fit into the lines up to line 10; the text is then as before the
// call (resequenceCopy holds it either way).
bool resequenceText(Marsgram& marsgram, int from, int to);

} // namespace brevane
