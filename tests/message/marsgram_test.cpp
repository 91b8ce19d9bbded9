/*
 * Checks the text side of a MARSgram record: the word index built from a line, the moves between
 * the work line and the numbered text lines, and appendLine, which puts the work line into the
 * text. Text lines are numbered from 1, and out-of-range line or slot numbers must change nothing.
 * The appendLine tests run on the headless screen, because a refused line also shows a warning and
 * sounds a tune.
 */
#include "record/marsgram.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "message/text_operations.h"
#include "screen/screen_fixture.h"

namespace brevane {
namespace {

// Column c of the word index: the count, then the blank before each later word.
std::vector<int> column(const Marsgram& m, int c) {
    // Row 1 holds the count and rows 2 up to the count hold positions. The WordIndexRows bound is
    // needed because the count can exceed the table, as with the 101 words tested below.
    std::vector<int> out;
    for (int k = 1; k <= m.wordIndex[1][c] && k < WordIndexRows; ++k)
        out.push_back(m.wordIndex[k][c]);
    return out;
}

TEST(WordIndex, CountAndBlankPositions) {
    struct Case {
        std::string line;
        std::vector<int> expected; // count, entry(2), entry(3), ...
    };
    // Positions count from 1 and a run of blanks is one boundary, recorded at its last blank. In
    // the first line ARRIVED fills 1 to 7, the blanks are 8 and 9, SAFELY fills 10 to 15 and the
    // next blank is 16, which gives 3, 9, 16.
    const Case cases[] = {
        {"ARRIVED  SAFELY AT", {3, 9, 16}}, // two blanks: one boundary, at the last
        {"", {1}},
        {"WORD", {1}},
        {"A B C", {3, 2, 4}},
        {" LEADING", {2, 1}}, // an empty first word
        {"   LEADING", {2, 3}},
        {"TRAILING ", {2, 9}}, // an empty last word
        {"   ", {2, 3}},
        {"A   ", {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.line + "\"");
        Marsgram m;
        m.buildWordIndex(c.line, 2);
        EXPECT_EQ(column(m, 2), c.expected);
    }
}

TEST(WordIndex, ColumnsRebuiltEachTime) {
    Marsgram m;
    m.buildWordIndex("ONE TWO THREE", 1);
    m.buildWordIndex("A B", 2);
    EXPECT_EQ(column(m, 1), (std::vector<int>{3, 4, 8}));
    EXPECT_EQ(column(m, 2), (std::vector<int>{2, 2}));
    m.buildWordIndex("", 1);
    EXPECT_EQ(column(m, 1), std::vector<int>{1});
    EXPECT_EQ(column(m, 2), (std::vector<int>{2, 2}));
    // Slots other than 1 and 2 write nothing.
    for (int slot : {0, 3, -1, 1000})
        m.buildWordIndex("X Y Z", slot);
    // Slot 0 is a real column of the array, so a missing range check would show up here.
    for (const auto& row : m.wordIndex)
        EXPECT_EQ(row[0], 0);
    m.clearWordIndex();
    for (const auto& row : m.wordIndex)
        EXPECT_EQ(row, (std::array<int, 3>{0, 0, 0}));
}

TEST(WordIndex, OverEightyWordsStayInTable) {
    std::string line;
    for (int i = 0; i < 100; ++i)
        line += "A ";
    line += "END"; // 101 words, the last blank at position 200
    Marsgram m;
    m.wordIndex[0][2] = -1; // row 0 is not used; it must stay as it is
    m.buildWordIndex(line, 2);
    // The count is the true number of words even when the positions no longer fit. Word k follows
    // the blank at 2 * (k - 1), so row 80 holds 2 * 79 = 158.
    EXPECT_EQ(m.wordIndex[1][2], 101);
    EXPECT_EQ(m.wordIndex[2][2], 2);
    EXPECT_EQ(m.wordIndex[80][2], 158);
    EXPECT_EQ(m.wordIndex[0][2], -1);
    EXPECT_EQ(m.wordIndex[80][1], 0);
}

TEST(MarsgramText, StoreDropsBlanksAtEnd) {
    struct Case {
        std::string work, stored;
    };
    const Case cases[] = {
        {"WORD   ", "WORD"}, {"   ", ""}, {"", ""}, {"  TWO WORDS ", "  TWO WORDS"}, {"A B", "A B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.work + "\"");
        Marsgram m;
        // An old value shows that storing an empty work line really overwrites the text line.
        m.line(4) = "OLD";
        m.workLine() = c.work;
        m.storeWorkLine(4);
        EXPECT_EQ(m.line(4), c.stored);
        EXPECT_EQ(m.workLine(), c.stored);
    }
    Marsgram m;
    m.workLine() = "X ";
    // Numbers on both sides of the valid range are ignored, so no text line may receive the X.
    m.storeWorkLine(0);
    m.storeWorkLine(11);
    m.storeWorkLine(-3);
    for (int n = 1; n <= TextLineCount; ++n)
        EXPECT_EQ(m.line(n), "");
}

TEST(MarsgramText, LoadClearBackupRestore) {
    Marsgram m;
    for (int n = 1; n <= TextLineCount; ++n)
        m.line(n) = "LINE " + std::to_string(n);
    m.workLine() = "WORK";
    m.loadWorkLine(3);
    EXPECT_EQ(m.workLine(), "LINE 3");
    m.loadWorkLine(0);
    m.loadWorkLine(11);
    EXPECT_EQ(m.workLine(), "LINE 3");

    m.backupText();
    m.workLine() = "WORK";
    m.clearText();
    for (int n = 1; n <= TextLineCount; ++n)
        EXPECT_EQ(m.line(n), "");
    EXPECT_EQ(m.workLine(), "WORK"); // the work line is not part of the text
    EXPECT_EQ(m.savedTextLines[0], "");
    // Restoring must replace a line edited since the backup, not just fill empty ones.
    m.line(2) = "EDITED";
    m.restoreText();
    for (int n = 1; n <= TextLineCount; ++n)
        EXPECT_EQ(m.line(n), "LINE " + std::to_string(n));
    EXPECT_EQ(m.workLine(), "WORK");
}

// ScreenFixture supplies the state, ui and headless members; append() sends its text through the
// work line, which is where appendLine takes it from.
struct AppendLine : ::testing::Test, ScreenFixture {
    Marsgram marsgram;
    void append(const std::string& work) {
        marsgram.workLine() = work;
        appendLine(marsgram, state, ui.messages);
    }
};

TEST_F(AppendLine, GoesIntoTheFirstEmptyLine) {
    // Set to failed first, so that a successful append has to set it to 1.
    state.inputValid = 0;
    append("FIRST LINE ");
    EXPECT_EQ(state.inputValid, 1);
    EXPECT_EQ(marsgram.line(1), "FIRST LINE "); // kept exactly, trailing blank included
    append("SECOND");
    EXPECT_EQ(marsgram.line(2), "SECOND");
    EXPECT_EQ(headless.tunes().size(), 0u);
}

TEST_F(AppendLine, FillsAGapBeforeTheEnd) {
    for (int n : {1, 2, 4, 5})
        marsgram.line(n) = "LINE " + std::to_string(n);
    append("NEW");
    EXPECT_EQ(marsgram.line(3), "NEW");
    EXPECT_EQ(marsgram.line(6), "");
}

TEST_F(AppendLine, TakesFirstEmptyLine) {
    marsgram.line(1) = "ONE";
    append("");
    append("TWO");
    EXPECT_EQ(state.inputValid, 1);
    EXPECT_EQ(marsgram.line(2), "TWO"); // the empty line went into line 2 and left it empty
}

TEST_F(AppendLine, LineTenInUseWarns) {
    for (const std::string& work : {std::string("ONE MORE"), std::string()}) {
        SCOPED_TRACE("\"" + work + "\"");
        marsgram = Marsgram{};
        marsgram.line(10) = "LAST";
        marsgram.line(2) = "TWO"; // empty lines before line 10 do not help
        Marsgram before = marsgram;
        // Both passes share one headless platform, so the tune is counted from here.
        std::size_t tunes = headless.tunes().size();
        ui.messages.usePromptArea();
        append(work);
        EXPECT_EQ(state.inputValid, 0);
        EXPECT_EQ(state.windowLines[0], "Message is too large!  Re-enter...");
        EXPECT_EQ(headless.tunes().size(), tunes + 1);
        // The warning window is closed again by the time appendLine returns, so its text is looked
        // up in the screen captured at the last pause.
        EXPECT_NE(textAt(atLastPause(), 15, 1, 80).find("Message is too large!  Re-enter..."),
                  std::string::npos);
        for (int n = 1; n <= TextLineCount; ++n)
            EXPECT_EQ(marsgram.line(n), before.line(n));
        EXPECT_EQ(ui.windows.windowCount(), 0);
    }
}

} // namespace
} // namespace brevane
