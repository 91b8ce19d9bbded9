#pragma once
#include <string>

#include "record/marsgram.h"

namespace brevane {

// What a scan of the text for ARL and NMAT references found first.
enum class ScanOutcome {
    None,             // no reference is left
    Found,            // a reference with its number
    Senseless,        // a keyword followed by something that is not a number
    EndsBeforeNumber, // a keyword with no word after it in the whole text
};

struct ScannedReference {
    ScanOutcome outcome = ScanOutcome::None;
    // The keyword, one blank and the number words separated by single
    // blanks, whatever the spacing in the text: "ARL 64", "NMAT ONE".
    std::string referenceText;
    int fromLine = 0, fromWord = 0; // the keyword
    int toLine = 0, toWord = 0;     // the last word of the number
    bool atLineStart = false;       // the keyword began its line
};

// Looks through lines 1-10 in order for the first reference: in each line
// only the first "ARL" and then the first "NMAT" are examined, so an ARL
// inside a word such as CHARLES hides a later reference in that line. The
// number may stand on a later line; empty lines between are skipped.
ScannedReference scanForReference(const TextLines& lines);

} // namespace brevane
