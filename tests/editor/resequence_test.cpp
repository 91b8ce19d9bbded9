/*
 * Checks how sentence endings are spaced and how a range of lines is run together and broken again
 * at 70 characters. Tables give the lines before and after; each case fills a fresh Marsgram,
 * calls resequenceText on it and compares all ten lines, short lists being filled up by tenLines.
 * A result of false must leave the text as it was.
 */
#include "editor/resequence.h"

#include <gtest/gtest.h>

#include "text_lines.h"

namespace brevane::testing {
namespace {

std::string repeated(char c, std::size_t n) {
    return std::string(n, c);
}

TEST(SentenceSpacing, EndsTextForTheNext) {
    // A full stop or question mark is followed by two blanks and other text by one, whatever
    // blanks were there: "DONE.   " loses one of its three. Empty text gets none.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},          {"ONE TWO.", "ONE TWO.  "}, {"WHY?", "WHY?  "},
        {"WELL", "WELL "}, {"DONE.   ", "DONE.  "},    {"A, ", "A, "},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE("\"" + before + "\"");
        std::string buffer = before;
        sentenceSpacing(buffer);
        EXPECT_EQ(buffer, after);
    }
}

TEST(Resequence, ReflowsTheRange) {
    // The B is character 70, so a break one place early would push it onto the next line.
    const std::string seventy = repeated('A', 69) + "B";
    const std::string blankAt70 = repeated('C', 69) + " D"; // 71 characters
    struct Case {
        const char* name;
        Lines before;
        int from, to;
        Lines after;
    };
    // A blank counts as a break only within the first 70 characters. In the long word case 68 T's,
    // a full stop and two blanks make 71, so the first blank, at 70, ends the line; the second
    // then stands at 1 and gives the empty line before the U's.
    const Case cases[] = {
        {"sentence spacing", {"ONE TWO.", "THREE"}, 1, 2, {"ONE TWO.  THREE"}},
        {"one blank after a word", {"ONE", "TWO"}, 1, 2, {"ONE TWO"}},
        {"range of empty lines", {"", "", "C"}, 1, 2, {"", "C"}},
        {"empty line after range dropped", {"A", "B", "", "C"}, 1, 2, {"A B", "C"}},
        {"exactly 70 is one line",
         {repeated('A', 35), repeated('B', 34)},
         1,
         2,
         {repeated('A', 35) + " " + repeated('B', 34)}},
        {"blank at 70 gives 69 and 1", {blankAt70}, 1, 1, {repeated('C', 69), "D"}},
        {"blank at 71 is not a break",
         {repeated('E', 60) + " " + repeated('F', 9), "G"},
         1,
         2,
         {repeated('E', 60), repeated('F', 9) + " G"}},
        {"unbroken run cut at 70",
         {seventy, "XY"},
         1,
         2,
         {seventy, "XY"}}, // the blank at 71 is not taken
        // The only blank within the first 70 characters is the first: the
        // line before it is empty.
        {"blank at 1 gives an empty line",
         {repeated('S', 69).insert(0, 1, ' '), "YY"},
         1,
         2,
         {"", repeated('S', 69), "YY"}},
        {"sentence spacing then a long word",
         {repeated('T', 68) + ".", repeated('U', 70)},
         1,
         2,
         {repeated('T', 68) + ".", "", repeated('U', 70)}},
        {"unbroken run without blanks",
         {repeated('R', 75)},
         1,
         1,
         {repeated('R', 70), repeated('R', 5)}},
        {"lines before the range stay", {"KEEP", "A", "B"}, 2, 3, {"KEEP", "A B"}},
        {"one-line range trims and closes up", {"A  ", "", "B"}, 1, 1, {"A", "B"}},
        {"range to 10 stops there", {"A", "", "", "", "", "", "", "", "", "B"}, 1, 10, {"A B"}},
        {"trailing blanks of later lines go", {"A", "", "B  "}, 1, 1, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marsgram m = withLines(c.before);
        EXPECT_TRUE(resequenceText(m, c.from, c.to));
        EXPECT_EQ(linesOf(m), tenLines(c.after));
        for (const std::string& line : linesOf(m))
            EXPECT_LE(line.size(), 70u);
    }
}

TEST(Resequence, FullTextKeepsItsBreaks) {
    // Ten lines of 69 characters joined by one blank each break again at the
    // same places.
    Lines full;
    // 30 + 1 + 38 is 69, so the joining blank falls at 70, the last place where one may be taken
    // as a break.
    for (char c = 'A'; c < 'A' + 10; ++c)
        full.push_back(repeated(c, 30) + " " + repeated(c, 38));
    Marsgram m = withLines(full);
    EXPECT_TRUE(resequenceText(m, 1, 10));
    EXPECT_EQ(linesOf(m), full);
}

TEST(Resequence, FailsWithoutChangingText) {
    // Exactly 70 characters, so anything added needs a second line. In the second case that turns
    // ten lines into eleven.
    const std::string long70 = repeated('L', 34) + " " + repeated('M', 35);
    struct Case {
        const char* name;
        Lines before;
        int from, to;
    };
    const Case cases[] = {
        {"line 10 longer than 70",
         tenLines({"1", "2", "3", "4", "5", "6", "7", "8", "9", long70 + " X"}), 10, 10},
        {"later lines do not fit",
         {long70 + " EXTRA WORDS", long70, long70, long70, long70, long70, long70, long70, long70,
          "LAST"},
         1,
         1},
        {"running text past line 10",
         {long70 + " " + long70 + " " + long70, "A", "B", "C", "D", "E", "F", "G", "H", long70},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marsgram m = withLines(c.before);
        Lines before = linesOf(m);
        EXPECT_FALSE(resequenceText(m, c.from, c.to));
        EXPECT_EQ(linesOf(m), before);
    }
}

TEST(Resequence, OutOfRangeArgumentsSafe) {
    Marsgram m = withLines({"A", "B"});
    // A start outside 1 to 10 is refused, while an end is brought into range: 99 below reaches the
    // last line.
    for (int from : {0, 11, -5})
        EXPECT_FALSE(resequenceText(m, from, 2));
    EXPECT_TRUE(resequenceText(m, 2, 1)); // taken as the one line 2
    EXPECT_EQ(linesOf(m), tenLines({"A", "B"}));
    EXPECT_TRUE(resequenceText(m, 1, 99));
    EXPECT_EQ(linesOf(m), tenLines({"A B"}));
}

} // namespace
} // namespace brevane::testing
