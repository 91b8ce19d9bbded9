/*
 * Types scripted keys at the input routines and checks the answer, the Esc flag, the echo on the
 * screen and the cursor. The routines leave their results in the shared state: a choice number, a
 * typed line or a yes/no answer. A run returns false when the routine finished and true when the
 * script ran out while it was still waiting for a key, and several tests use the latter to look at
 * a question in mid-air. Table tests build a new fixture for each case, so nothing typed in one
 * reaches the next.
 */
#include "screen/field_input.h"

#include <string>

#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace brevane {
namespace {

struct FieldInputTest : ::testing::Test, ScreenFixture {
    // A short name for the input object of the test's own fixture. The base classes are built
    // before this member, so ui exists when the reference is bound.
    FieldInput& input = ui.input;
};

TEST_F(FieldInputTest, NumberAnswers) {
    struct Case {
        int limit;
        std::string script;
        int choice, escape;
    };
    const Case cases[] = {
        {10, "<Enter>", 0, 0}, // Enter alone is 0
        {10, "007<Enter>", 7, 0},
        {10, "10<Enter>", 10, 0},
        {10, "11<Enter>4<Enter>", 4, 0}, // out of range: typed again
        {10, "<Bksp>5<Enter>", 5, 0},
        {99, "12<Bksp>3<Enter>", 13, 0},
        {10, "a<Down>-x 2<F1><Enter>", 2, 0}, // only digits count
        {10, "0000000000005<Enter>", 5, 0},
        {32767, "99999<Enter>7<Enter>", 7, 0},
        {0, "1<Enter><Enter>", 0, 0},
        {10, "4<Esc>", 0, 1},
        {10, "<Esc>", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScreenFixture f;
        f.state.choiceLimit = c.limit;
        // Starts at 9, a value that no case expects, so even an answer of 0 must have been written
        // by the call.
        f.state.choiceNumber = 9;
        f.ui.console.moveCursor(19, 46);
        EXPECT_FALSE(f.run(c.script, [&] { f.ui.input.askNumber(); }));
        EXPECT_EQ(f.state.choiceNumber, c.choice);
        EXPECT_EQ(f.state.escapePressed, c.escape);
        // An empty script shows that the routine did not return before the last key, such as after
        // a refused number.
        EXPECT_EQ(f.headless.keysLeft(), 0u);
        EXPECT_EQ(f.headless.beeps(), 0);
    }
}

TEST_F(FieldInputTest, OutOfRangeAskedAgain) {
    state.choiceLimit = 10;
    ui.console.moveCursor(19, 46);
    // The keys end right after the refused number, so what follows is the state of the repeated
    // question: echo wiped, line empty and cursor back at the start.
    EXPECT_TRUE(run("11<Enter>", [&] { input.askNumber(); }));
    EXPECT_EQ(text(19, 46, 2), "  ");
    EXPECT_EQ(state.inputLine, "");
    EXPECT_EQ(ui.console.cursorRow(), 19);
    EXPECT_EQ(ui.console.cursorColumn(), 46);
    EXPECT_TRUE(ui.screen.image().cursorVisible);
}

TEST_F(FieldInputTest, NumberEchoBackspace) {
    state.choiceLimit = 999;
    ui.console.moveCursor(19, 46);
    EXPECT_TRUE(run("<Bksp>", [&] { input.askNumber(); }));
    EXPECT_EQ(ui.console.cursorColumn(), 46); // Backspace on nothing does not move

    // The digits take columns 46 to 48 and leave the cursor at 49; Backspace blanks the 3 and
    // steps back to 48.
    EXPECT_TRUE(run("123<Bksp>", [&] { input.askNumber(); }));
    EXPECT_EQ(text(19, 46, 3), "12 ");
    EXPECT_EQ(ui.console.cursorColumn(), 48);
    EXPECT_EQ(headless.beeps(), 0);
}

TEST_F(FieldInputTest, LongNumberOutOfRange) {
    state.choiceLimit = 32767;
    ui.console.moveCursor(19, 46);
    // 5000 nines are far beyond what an int holds and must simply count as out of range. The 300
    // leading zeros must not, since the value is still 3.
    EXPECT_FALSE(run(std::string(5000, '9') + "<Enter>" + std::string(300, '0') + "3<Enter>",
                     [&] { input.askNumber(); }));
    EXPECT_EQ(state.choiceNumber, 3);
}

TEST_F(FieldInputTest, KeyLineRules) {
    struct Case {
        int kind;
        std::string script, line;
        int escape;
        std::string echo; // at the cursor's start, row 20 column 10
    };
    // Kind 4 is the one that changes case. There z, code 122, is stored as Z, while the bar, code
    // 124, has no capital and is dropped; the backquote, code 96, stays. Kinds 1 and 2 keep small
    // letters and braces.
    const Case cases[] = {
        {1, "HELLO<Enter>", "HELLO", 0, "HELLO "},
        {1, "<Enter>", "", 0, " "},
        {1, "AB<Esc>", "AB", 1, "AB "}, // Esc keeps what was typed
        {1, "ABC<Bksp>D<Enter>", "ABD", 0, "ABD "},
        {1, "<Bksp><Bksp>A<Enter>", "A", 0, "A "},
        {1, "AB<Bksp><Bksp><Bksp>C<Enter>", "C", 0, "C  "},
        {4, "abc{~}<Enter>", "ABC", 0, "ABC "}, // setup: upper case, nothing above 97
        {4, "a`|z<Enter>", "A`Z", 0, "A`Z "},
        {1, "ab{~<Enter>", "ab{~", 0, "ab{~ "},
        {2, "x}y<Enter>", "x}y", 0, "x}y "},
        {1, "A<Down><F1><Up><Left>B<Enter>", "AB", 0, "AB "}, // extended keys never count
        {1, "A\"B<Enter>", "AB", 0, "AB "},                   // a double quote cannot be stored
        {4, "a\"b<Enter>", "AB", 0, "AB "},
        {1, "<Tab><CtrlZ><Ctrl-A>\x7f\xe9X<Enter>", "X", 0, "X "},
        {1, " ~<Enter>", " ~", 0, " ~ "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.script);
        ScreenFixture f;
        f.state.marsgramKind = c.kind;
        // Old text that must not show up in the result, not even when Enter is the first key.
        f.state.inputLine = "left over";
        f.ui.console.moveCursor(20, 10);
        EXPECT_FALSE(f.run(c.script, [&] { f.ui.input.readKeyLine(); }));
        EXPECT_EQ(f.state.inputLine, c.line);
        EXPECT_EQ(f.state.escapePressed, c.escape);
        EXPECT_EQ(f.text(20, 10, static_cast<int>(c.echo.size())), c.echo);
        // The cursor stands right after the stored characters, so a dropped key must not move it
        // either.
        EXPECT_EQ(f.ui.console.cursorColumn(), 10 + static_cast<int>(c.line.size()));
        EXPECT_EQ(f.headless.keysLeft(), 0u);
    }
}

TEST_F(FieldInputTest, TextFieldShowsStars) {
    struct Case {
        int maximum, column;
    };
    // The columns fit 40 less half the field width, which is the maximum plus two stars, with a
    // half going to the even column. A maximum of 14 gives 40 - 8 = 32, 11 gives 33.5 and so 34,
    // and 1 gives 38.5 and so 38.
    const Case cases[] = {{14, 32}, {30, 24}, {11, 34}, {1, 38}, {50, 14},
                          {35, 22}, {10, 34}, {4, 37},  {20, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE("maximum " + std::to_string(c.maximum));
        ScreenFixture f;
        f.state.windowLines[1] = "Enter the sender's name";
        f.state.windowLineCount = 3;
        // Without keys the run stops at the first wait, with the empty field on the screen.
        EXPECT_TRUE(f.run("", [&] { f.ui.input.askText(c.maximum); }));
        const ScreenImage& shown = f.atLastWait();
        std::string field = "*" + std::string(static_cast<std::size_t>(c.maximum), ' ') + "*";
        EXPECT_EQ(textAt(shown, 20, c.column, c.maximum + 2), field);
        EXPECT_EQ(textAt(shown, 20, c.column - 1, 1), " ");
        EXPECT_EQ(shown.cursorRow, 20);
        // Typing starts just inside the left star.
        EXPECT_EQ(shown.cursorColumn, c.column + 1);
        EXPECT_TRUE(shown.cursorVisible);
    }
}

TEST_F(FieldInputTest, TextQuestionWindow) {
    state.windowLines[1] = "Enter the sender's name"; // 23: width 27 at column 26
    EXPECT_FALSE(run("DOE<Enter>", [&] { input.askText(30); }));
    const ScreenImage& shown = atLastWait();
    // The helper names the cells with another colour, so an empty result means that the whole
    // window matches. The window covers rows 15 to 17 and columns 26 to 52, the corner checked
    // below.
    EXPECT_EQ(cellsNotColoured(shown, 15, 26, 3, 27, config.alphaQuestionWindowColor), "");
    EXPECT_EQ(characterAt(shown, 15, 26), 218);
    EXPECT_EQ(characterAt(shown, 17, 52), 217);
    EXPECT_EQ(textAt(shown, 16, 28, 23), "Enter the sender's name");
    EXPECT_EQ(cellsNotColoured(shown, 18, 1, 1, 80, 11), ""); // no shadow
    EXPECT_EQ(textAt(shown, 20, 24, 5), "*DOE ");

    EXPECT_EQ(state.inputLine, "DOE");
    EXPECT_EQ(ui.windows.windowCount(), 0);
    EXPECT_EQ(headless.tunes().size(), 0u);
}

TEST_F(FieldInputTest, ExactMaximumAccepted) {
    state.windowLines[1] = "Sender?";
    // Exactly 30 characters is the longest accepted line; one more brings the warning tested next.
    EXPECT_FALSE(run(std::string(30, 'S') + "<Enter>", [&] { input.askText(30); }));
    EXPECT_EQ(state.inputLine, std::string(30, 'S'));
    EXPECT_EQ(headless.tunes().size(), 0u);
    EXPECT_EQ(ui.windows.windowCount(), 0);
}

TEST_F(FieldInputTest, TooLongAsksAgain) {
    state.windowLines[1] = "Sender?";
    EXPECT_TRUE(run(std::string(31, 'S') + "<Enter>", [&] { input.askText(30); }));
    ASSERT_EQ(headless.tunes().size(), 1u);
    // The warning goes into entry 0, so the question in entry 1 is still there to be shown again.
    EXPECT_EQ(state.windowLines[0], "Line longer than 30 characters!  Re-enter.");
    EXPECT_NE(textAt(atLastPause(), 15, 1, 80).find("Line longer than 30 characters!  Re-enter."),
              std::string::npos);
    // Asking again: one question window, the field empty again.
    EXPECT_EQ(ui.windows.windowCount(), 1);
    EXPECT_EQ(textAt(atLastWait(), 20, 24, 32), "*" + std::string(30, ' ') + "*");
    EXPECT_EQ(textAt(atLastWait(), 16, 36, 7), "Sender?");

    // The same overlong line once more, now followed by a good answer, to see the question through
    // to its end.
    ScreenFixture again;
    again.state.windowLines[1] = "Sender?";
    EXPECT_FALSE(again.run(std::string(31, 'S') + "<Enter>SMITH<Enter>",
                           [&] { again.ui.input.askText(30); }));
    EXPECT_EQ(again.state.inputLine, "SMITH");
    EXPECT_EQ(again.headless.tunes().size(), 1u);
    EXPECT_EQ(again.ui.windows.windowCount(), 0);
}

TEST_F(FieldInputTest, WarningNamesMaximum) {
    state.windowLines[1] = "Company?";
    EXPECT_FALSE(run("AB<Enter>C<Enter>", [&] { input.askText(1); }));
    EXPECT_EQ(state.windowLines[0], "Line longer than 1 characters!  Re-enter.");
    EXPECT_EQ(state.inputLine, "C");
}

TEST_F(FieldInputTest, EscSkipsTheLengthTest) {
    state.windowLines[1] = "Platoon?";
    // Seven characters stay in the line although the maximum is 4. Code that uses the line has to
    // look at escapePressed first, as the length is not assured after Esc.
    EXPECT_FALSE(run("ABCDEFG<Esc>", [&] { input.askText(4); }));
    EXPECT_EQ(state.escapePressed, 1);
    EXPECT_EQ(state.inputLine, "ABCDEFG");
    EXPECT_EQ(headless.tunes().size(), 0u);
    EXPECT_EQ(ui.windows.windowCount(), 0);
}

TEST_F(FieldInputTest, YesNoAnswers) {
    struct Case {
        std::string script;
        int answer, escape;
        std::size_t waits;
    };
    // Each key that is no answer leads to one more wait: x, Down and Enter before Y make four.
    const Case cases[] = {
        {"Y", 1, 0, 1},  {"y", 1, 0, 1},      {"N", 2, 0, 1},
        {"n", 2, 0, 1},  {"<Esc>", 0, 1, 1},  {"x<Down><Enter>Y", 1, 0, 4},
        {" n", 2, 0, 2}, {"q<Esc>", 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScreenFixture f;
        // The old answer must not survive: after Esc the value is 0, not 2.
        f.state.yesNoAnswer = 2;
        EXPECT_FALSE(f.run(c.script, [&] { f.ui.input.askYesNo(); }));
        EXPECT_EQ(f.state.yesNoAnswer, c.answer);
        EXPECT_EQ(f.state.escapePressed, c.escape);
        EXPECT_EQ(f.headless.screensAtKeyWaits().size(), c.waits);
    }
}

TEST_F(FieldInputTest, YesNoCentredOnRow22) {
    struct Case {
        std::string question, shown;
        int column;
    };
    // An empty question is replaced by the standard one. The columns fit 40 less half of the
    // length plus 2, a half going to the even column: 16 characters give 40 - 9 = 31, 9 give 34.5
    // and so 34, and 11 give 33.5 and so 34.
    const Case cases[] = {
        {"", "Is this correct?", 31},       {"Print now?", "Print now?", 34},
        {"Continue?", "Continue?", 34},     {"Save it?", "Save it?", 35},
        {"Line is ok?", "Line is ok?", 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ScreenFixture f;
        // The x is refused, so the last wait shows the question after it was written a second
        // time, which must land on the same cells.
        EXPECT_FALSE(f.run("xY", [&] { f.ui.input.askYesNo(c.question); }));
        const ScreenImage& shown = f.atLastWait(); // the question written again
        int length = static_cast<int>(c.shown.size());
        EXPECT_EQ(textAt(shown, 22, c.column - 1, length + 3), " " + c.shown + "  ");
        EXPECT_EQ(attributeAt(shown, 22, c.column), 11);
        EXPECT_EQ(shown.cursorRow, 22);
        EXPECT_EQ(shown.cursorColumn, c.column + length + 1);
        EXPECT_TRUE(shown.cursorVisible);
        EXPECT_EQ(f.state.areaTop, 13);
    }
}

TEST_F(FieldInputTest, EraseBlanksTheEcho) {
    ui.console.moveCursor(5, 10);
    // The X is on the screen but not in the input line. The erase has to take its length from the
    // line and its start from the saved cursor, and so stop after three cells.
    ui.console.write("ABCX");
    state.inputLine = "ABC";
    state.savedCursorRow = 5;
    state.savedCursorColumn = 10;
    ui.console.hideCursor();
    input.eraseTypedInput();
    EXPECT_EQ(text(5, 10, 4), "   X");
    EXPECT_EQ(state.inputLine, "");
    EXPECT_EQ(ui.console.cursorRow(), 5);
    EXPECT_EQ(ui.console.cursorColumn(), 10);
    EXPECT_TRUE(ui.screen.image().cursorVisible);
}

// An empty text counts as all digits, so a caller that needs a number must test for it separately.
TEST(IsAllDigits, OnlyTheDigitsZeroToNine) {
    for (const char* yes : {"", "0", "0123456789", "007"})
        EXPECT_TRUE(isAllDigits(yes)) << yes;
    // The slash and the colon are the characters just before 0 and just after 9, which catches a
    // range test that is off by one.
    for (const char* no : {" 1", "1 ", "-1", "+1", "1.0", "12a", "\xb2", "/", ":"})
        EXPECT_FALSE(isAllDigits(no)) << no;
}

} // namespace
} // namespace brevane
