/*
 * Checks how scanForReference finds the next NMAT or ARL reference in the text lines. It reports
 * an outcome, the reference with single spacing, and the line and word, both counted from 1, where
 * it begins and ends. The last test ties the scan to the table: no wording may itself set it off.
 */
#include "numbered/reference_scan.h"

#include <gtest/gtest.h>

#include "editor/text_lines.h"
#include "numbered/numbered_text_table.h"

namespace brevane::testing {
namespace {

TEST(ReferenceScan, FindsTheFirstReference) {
    struct Case {
        const char* name;
        Lines text;
        ScanOutcome outcome;
        std::string reference;
        int fromLine, fromWord, toLine, toWord;
        bool atLineStart;
    };
    using enum ScanOutcome;
    // ARL is looked for through the whole text before NMAT, so NMAT 2 ARL 3 gives ARL 3 at word 3.
    // Only the first ARL counts: inside CHARLES it ends the search for that keyword, though NMAT
    // is still tried. After TWENTY the following word is read too, even on the next line; ONE
    // joins the number and moves the end, HELLO does not. A number in digits is taken up to the
    // blank, so 64. keeps its full stop and the table lookup will miss it.
    const Case cases[] = {
        {"mid-line", {"HELLO ARL SIXTY FOUR BYE"}, Found, "ARL SIXTY FOUR", 1, 2, 1, 4, false},
        {"line start", {"NMAT ONE HELLO"}, Found, "NMAT ONE", 1, 1, 1, 2, true},
        {"keyword alone on its line", {"ARL", "5 X"}, Found, "ARL 5", 1, 1, 2, 1, true},
        {"spanning an empty line",
         {"HELLO ARL", "", "64 MORE"},
         Found,
         "ARL 64",
         1,
         2,
         3,
         1,
         false},
        {"TWENTY alone", {"ARL TWENTY HELLO"}, Found, "ARL TWENTY", 1, 1, 1, 2, true},
        {"TWENTY ONE", {"X ARL TWENTY ONE"}, Found, "ARL TWENTY ONE", 1, 2, 1, 4, false},
        {"unit on the next line",
         {"X ARL TWENTY", "ONE Y"},
         Found,
         "ARL TWENTY ONE",
         1,
         2,
         2,
         1,
         false},
        {"TWENTY ending the text", {"X ARL TWENTY"}, Found, "ARL TWENTY", 1, 2, 1, 3, false},
        {"digits taken whole", {"X ARL 64. Y"}, Found, "ARL 64.", 1, 2, 1, 3, false},
        {"spacing made single", {"ARL  64", ""}, Found, "ARL 64", 1, 1, 1, 2, true},
        {"later line", {"NOTHING HERE", "", "SEE NMAT 3"}, Found, "NMAT 3", 3, 2, 3, 3, false},
        {"ARL is examined before NMAT", {"NMAT 2 ARL 3"}, Found, "ARL 3", 1, 3, 1, 4, false},
        {"NMAT after CHARLES", {"CHARLES NMAT 2"}, Found, "NMAT 2", 1, 2, 1, 3, false},
        {"not a number", {"ARL HELLO"}, Senseless, "ARL ", 1, 1, 0, 0, true},
        {"text ends first", {"X", "HELLO ARL", ""}, EndsBeforeNumber, "ARL ", 2, 2, 0, 0, false},
        {"ARLINGTON", {"ARLINGTON VA 5"}, None, "", 1, 1, 0, 0, false},
        {"CHARLES hides a later ARL", {"DEAR CHARLES ARL 5"}, None, "", 1, 0, 0, 0, false},
        {"lower case", {"arl 5 nmat 2"}, None, "", 1, 0, 0, 0, false},
        {"inside a word", {"XARL 5 YNMAT 3"}, None, "", 1, 0, 0, 0, false},
        {"empty text", {}, None, "", 0, 0, 0, 0, false},
        {"blanks only", {"   ", "     "}, None, "", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marsgram m = withLines(c.text);
        ScannedReference found = scanForReference(m.textLines);
        EXPECT_EQ(found.outcome, c.outcome);
        // Without a reference the positions mean nothing, so the values in those rows are not
        // compared.
        if (c.outcome == None) continue;
        EXPECT_EQ(found.referenceText, c.reference);
        EXPECT_EQ(found.fromLine, c.fromLine);
        EXPECT_EQ(found.fromWord, c.fromWord);
        EXPECT_EQ(found.atLineStart, c.atLineStart);
        // A reference that breaks off has a start but no end; its text is the keyword with one
        // blank after it.
        if (c.outcome != Found) continue;
        EXPECT_EQ(found.toLine, c.toLine);
        EXPECT_EQ(found.toWord, c.toWord);
    }
}

TEST(ReferenceScan, NoWordingHoldsAKeyword) {
    // Each replacement is followed by a scan from line 1; a wording that
    // held a reference would be replaced again and again.
    for (const NumberedText& entry : NumberedTextTable) {
        SCOPED_TRACE(std::string(entry.digitForm));
        // The 5 on the second line would complete a keyword standing at the very end of a wording.
        // A keyword with no number after it fails too, since its outcome is not None.
        Marsgram m = withLines({std::string(entry.wording), "5"});
        EXPECT_EQ(scanForReference(m.textLines).outcome, ScanOutcome::None);
    }
}

} // namespace
} // namespace brevane::testing
