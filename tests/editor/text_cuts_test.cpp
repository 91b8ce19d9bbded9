/*
 * Checks the cutting, inserting and joining of text that the editor's operations are made of. The
 * word index must be built from a line's present text before a cut or an insertion, since word
 * numbers are found through it. Cuts leave emptied lines standing and do not re-flow. A move takes
 * two steps: cutForMove puts the text into the range's editBuffer, and placeMovedText joins it to
 * the target line.
 */
#include "editor/text_cuts.h"

#include <gtest/gtest.h>

#include "text_lines.h"

namespace brevane::testing {
namespace {

// The range with the word index built as the editor builds it: column 1
// for the from-line, column 2 for the to-line.
EditRange indexed(Marsgram& m, int fromLine, int fromWord, int toLine, int toWord) {
    m.buildWordIndex(m.line(fromLine), 1);
    m.buildWordIndex(m.line(toLine), 2);
    return {fromLine, fromWord, toLine, toWord, ""};
}

struct RangeCase {
    const char* name;
    Lines before;
    int fromLine, fromWord, toLine, toWord;
    Lines after;
};

TEST(DeleteRange, CutsEveryShapeOfRange) {
    const RangeCase cases[] = {
        {"across lines", {"L1", "A B C D", "MID", "X Y Z"}, 2, 3, 4, 1, {"L1", "A B", "", "Y Z"}},
        {"across lines, whole ends", {"A B", "C", "D E"}, 1, 1, 3, 2, {"", "", ""}},
        {"same line, middle words",
         {"", "", "", "", "A B C D"},
         5,
         2,
         5,
         3,
         {"", "", "", "", "A D"}},
        {"same line, whole line", {"A B C"}, 1, 1, 1, 3, {""}},
        {"same line, from the start", {"A B C"}, 1, 1, 1, 1, {"B C"}},
        {"same line, to the end", {"A B C"}, 1, 2, 1, 3, {"A"}},
        {"one word in the middle", {"A B C"}, 1, 2, 1, 2, {"A C"}},
        {"double blank kept before", {"A  B C"}, 1, 2, 1, 2, {"A  C"}},
        {"word past the end is the last", {"A B C"}, 1, 2, 1, 9, {"A"}},
        {"trailing blanks go", {"A B  ", "C D"}, 1, 2, 2, 1, {"A", "D"}},
        {"empty line", {"", "A"}, 1, 1, 1, 1, {"", "A"}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Marsgram m = withLines(c.before);
        deleteRange(m, indexed(m, c.fromLine, c.fromWord, c.toLine, c.toWord));
        EXPECT_EQ(linesOf(m), tenLines(c.after));
    }
}

TEST(InsertAfterWord, PlacesTextByItsRule) {
    struct Case {
        std::string line, text;
        int afterWord;
        std::string result;
    };
    // After a middle word the text gets a blank on each side, after the last word none: X gives "A
    // X B" or "A BX". A leading && puts it before the whole line with two blanks after it,
    // whatever the word number.
    const Case cases[] = {
        {"A B", "X", 1, "A X B"},
        {"A B", "X", 2, "A BX"},
        {"", "  X", 1, "X"},
        {"A B", "&&X", 2, "X  A B"},
        {"A B", "&& &  X Y", 1, "X Y  A B"},
        {"", "&&X", 1, "X  "},
        {"HELLO BYE", "  ARRIVED.", 1, "HELLO   ARRIVED. BYE"},
        {"HELLO", "  ARRIVED.", 1, "HELLO  ARRIVED."},
        {"A B", "X", 7, "A BX"}, // past the last word
        {"A B", "X", 0, "A X B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.line + "\" + \"" + c.text + "\" after " +
                     std::to_string(c.afterWord));
        Marsgram m;
        // The line is passed by itself; the Marsgram supplies only its word index here.
        m.buildWordIndex(c.line, 1);
        EXPECT_EQ(insertAfterWord(c.line, c.text, c.afterWord, m), c.result);
    }
}

TEST(CutForMove, TakesTheRangeWithSpacing) {
    struct Case {
        RangeCase range;
        std::string moved;
    };
    // Across lines each piece ends with sentence spacing, the last one too: "B." and two blanks, C
    // and one, D and one. A cut within one line gets no blank after it.
    const Case cases[] = {
        {{"same line, whole", {"A B C"}, 1, 1, 1, 3, {""}}, "A B C"},
        {{"same line, from the start", {"A B C"}, 1, 1, 1, 2, {"C"}}, "A B"},
        {{"same line, to the end", {"A B C"}, 1, 2, 1, 3, {"A"}}, "B C"},
        {{"same line, middle", {"A B C D"}, 1, 2, 1, 3, {"A D"}}, "B C"},
        {{"lines, from a word", {"A B.", "C", "D E"}, 1, 2, 3, 1, {"A", "", "E"}}, "B.  C D "},
        {{"lines, whole ends", {"A", "B?", "C"}, 1, 1, 3, 1, {"", "", ""}}, "A B?  C "},
    };
    for (const Case& c : cases) {
        const RangeCase& r = c.range;
        SCOPED_TRACE(r.name);
        Marsgram m = withLines(r.before);
        EditRange range = indexed(m, r.fromLine, r.fromWord, r.toLine, r.toWord);
        cutForMove(m, range);
        EXPECT_EQ(linesOf(m), tenLines(r.after));
        EXPECT_EQ(range.editBuffer, c.moved);
    }
}

TEST(PlaceMovedText, SentenceSpacingJoins) {
    struct Case {
        const char* name;
        std::string line, moved;
        int afterWord;
        std::string result;
        bool reflow;
    };
    // The result says whether the line was joined and so wants a re-flow; it is false when an
    // empty line simply takes the text.
    const Case cases[] = {
        {"after a full stop", "END HERE.", "B C", 2, "END HERE.  B C", true},
        {"after trailing blanks", "END  ", "B C", 2, "END B C", true},
        {"into the middle", "A D", "B C", 1, "A B C D", true},
        {"moved sentence into the middle", "A D", "B.", 1, "A B.  D", true},
        {"into an empty line", "", "LONG MOVED TEXT", 1, "LONG MOVED TEXT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marsgram m = withLines({"X", c.line});
        m.buildWordIndex(c.line, 1);
        EditRange r{2, c.afterWord, 2, 0, c.moved};
        EXPECT_EQ(placeMovedText(m, r), c.reflow);
        EXPECT_EQ(m.line(2), c.result);
        EXPECT_EQ(m.line(1), "X");
    }
}

TEST(EditRangeCheck, ForwardRangesOnly) {
    // Words are compared only when both ends are on one line, so word 5 to word 1 of the next line
    // is forward.
    EXPECT_TRUE(isForwardRange({1, 5, 2, 1, ""}));
    EXPECT_TRUE(isForwardRange({3, 2, 3, 2, ""}));
    EXPECT_FALSE(isForwardRange({3, 3, 3, 2, ""}));
    EXPECT_FALSE(isForwardRange({4, 1, 3, 9, ""}));
}

} // namespace
} // namespace brevane::testing
