/*
 * Types scripted keys into TextWindow::enterText on the headless screen, then checks the lines
 * stored in the record, the flags in the state and the typing line in row 19. A table of cases
 * drives one parameterized test for the wrapping and key rules. The window works on the fixture's
 * own state, config and record, so the tests read the results there. The last tests call
 * showTextWindow alone and compare rows 1 to 12 with whole pictures.
 */
#include "message/text_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "message_fixture.h"
#include "support/screen_picture.h"
#include "text/text_positions.h"

namespace brevane {
namespace {

// A stored line holds at most 70 characters; these are one below that, exactly that and one above.
const std::string A69(69, 'A'), A70(70, 'A'), A71(71, 'A');
// Both warnings are compared letter for letter with the first window line, so they must follow any
// change of wording.
constexpr const char* WordTooLong = "No word in a MARSgram is that long!  Get serious!";
constexpr const char* TooLarge = "Message is too large!  Re-enter...";

// Fills all ten lines and stops there, so each case can add the key it wants to try on a full
// record. Enter is then refused even with nothing typed, while Ctrl-Z still ends the entry as
// valid.
std::string tenLines() {
    std::string script;
    for (int n = 1; n <= 10; ++n) {
        const std::string number = std::to_string(n);
        script += "L" + number + "<Enter>";
    }
    return script;
}

// One script of keys and what it must leave behind. Text lines beyond those given are expected to
// be empty.
struct WrapCase {
    const char* name;
    std::string keys;
    std::vector<std::string> lines; // text lines 1.. as stored
    bool stillTyping;               // waiting for a key when the keys ran out
    // Compared only when stillTyping is set, without the blanks at its end.
    std::string typingLine;         // what row 19 shows from column 5
    // 0 goes with a warning: the entry was refused and enterText has returned.
    int inputValid;
    // Empty when no warning may sound; otherwise exactly one must.
    const char* warning;
};

// GoogleTest finds this by the argument's namespace and names the case in its messages instead of
// dumping the bytes of the struct, so it has to stay in the same namespace as WrapCase.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedText : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TypedText, Keys) {
    const WrapCase& c = GetParam();
    MessageFixture f;
    TextWindow window(f.ui, f.state, f.config, f.marsgram);
    // True when the script ran out while enterText still waited for a key, false when enterText
    // returned by itself.
    bool waiting = f.run(c.keys, [&] { window.enterText(); });

    EXPECT_EQ(waiting, c.stillTyping);
    // Goes through all ten lines, so a line stored where none belongs fails as well.
    for (int n = 1; n <= TextLineCount; ++n) {
        std::string expected = n <= static_cast<int>(c.lines.size()) ? c.lines[n - 1] : "";
        EXPECT_EQ(f.marsgram.line(n), expected) << "line " << n;
    }
    EXPECT_EQ(f.state.inputValid, c.inputValid);
    EXPECT_EQ(f.state.escapePressed, 0);
    if (c.warning[0] != '\0') {
        // Warnings are counted by the tunes played, so this also catches one that sounds twice.
        EXPECT_EQ(f.warnings(), 1);
        EXPECT_EQ(f.state.windowLines[0], c.warning);
    } else {
        EXPECT_EQ(f.warnings(), 0);
    }
    if (c.stillTyping) {
        // Column 5 is index 4 of the row.
        EXPECT_EQ(text::trimRight(f.rowAtLastWait(19).substr(4)), c.typingLine);
    }
}

// The empty first argument leaves out the name prefix. Case names become test names, so they must
// be unique and hold only letters, digits and underscores. In WordCarriedToNextLine, 60 letters
// and " HELLO" make 66, the next blank is the 67th and the L of WORLD the 71st character. The line
// breaks at that blank: 66 characters are stored and WORL moves to the next line, where the D
// joins it. Without a blank to break at, the 71st letter is refused and nothing is stored. If the
// 71st character is itself a blank, the 70 before it are stored and the blank is dropped.
INSTANTIATE_TEST_SUITE_P(
    , TypedText,
    ::testing::Values(
        WrapCase{"BlankBefore71stChar", A69 + " B", {A69}, true, "B", 1, ""},
        WrapCase{"WordCarriedToNextLine",
                 std::string(60, 'A') + " HELLO WORLD<CtrlZ>",
                 {std::string(60, 'A') + " HELLO", "WORLD"},
                 false,
                 "",
                 1,
                 ""},
        WrapCase{"SeventyOneNoBlank", A71, {}, false, "", 0, WordTooLong},
        WrapCase{"SeventyBlankKeeps70", A70 + " B<CtrlZ>", {A70, "B"}, false, "", 1, ""},
        WrapCase{"SeventyBlankEmpties", A70 + " ", {A70}, true, "", 1, ""},
        WrapCase{"CtrlZOnEmptyAddsNone", "<CtrlZ>", {}, false, "", 1, ""},
        WrapCase{"CtrlZAddsTheFinalLine", "ONE<Enter>TWO<CtrlZ>", {"ONE", "TWO"}, false, "", 1, ""},
        WrapCase{"EmptyEnterStoresNone", "<Enter>A<CtrlZ>", {"A"}, false, "", 1, ""},
        WrapCase{"LowerCaseStoredUpper", "hello world<CtrlZ>", {"HELLO WORLD"}, false, "", 1, ""},
        WrapCase{"BracesTildeQuoteBad", "a{b|c}d~e\"f<CtrlZ>", {"ABCDEF"}, false, "", 1, ""},
        WrapCase{"UnderscoreGraveOk", "_`x<CtrlZ>", {"_`X"}, false, "", 1, ""},
        WrapCase{"ControlKeysRefused", "<Tab><Left><F1><Ctrl-A>A<CtrlZ>", {"A"}, false, "", 1, ""},
        WrapCase{"BackspaceRemovesLast", "<Bksp>ABX<Bksp>C<CtrlZ>", {"ABC"}, false, "", 1, ""},
        WrapCase{"BackspaceErasesShown", "ABX<Bksp>", {}, true, "AB", 1, ""},
        WrapCase{"EleventhLineRefused",
                 tenLines() + "L11<Enter>",
                 {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"},
                 false,
                 "",
                 0,
                 TooLarge},
        WrapCase{"EnterWhenFullRefused",
                 tenLines() + "<Enter>",
                 {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"},
                 false,
                 "",
                 0,
                 TooLarge},
        WrapCase{"CtrlZWhenFullEnds",
                 tenLines() + "<CtrlZ>",
                 {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"},
                 false,
                 "",
                 1,
                 ""}),
    [](const auto& test) { return std::string(test.param.name); });

// Esc gives up only the line being typed. ONE was stored by its Enter and stays, while TWO is
// lost, where Ctrl-Z would have stored it.
TEST(EnterText, EscKeepsStoredLines) {
    MessageFixture f;
    TextWindow window(f.ui, f.state, f.config, f.marsgram);
    EXPECT_FALSE(f.run("ONE<Enter>TWO<Esc>", [&] { window.enterText(); }));
    EXPECT_EQ(f.state.escapePressed, 1);
    EXPECT_EQ(f.marsgram.line(1), "ONE");
    EXPECT_EQ(f.marsgram.line(2), "");
}

// Letters turn into capitals as they are echoed, not just when the line is stored. The two colours
// differ so that the typing line can be seen to use the prompt colour.
TEST(EnterText, TypingLineEchoesCapitals) {
    MessageFixture f;
    f.config.promptColor = 14;
    f.config.textColor = 11;
    TextWindow window(f.ui, f.state, f.config, f.marsgram);
    f.run("abc", [&] { window.enterText(); });
    EXPECT_EQ(f.rowAtLastWait(19), rowWith({{5, "ABC"}}));
    EXPECT_EQ(f.ui.screen.cell(19, 5).attribute, textAttribute(14, 0));
    EXPECT_EQ(f.state.savedCursorRow, 19);
    // The saved column is where the typing line begins; the three letters typed do not move it.
    EXPECT_EQ(f.state.savedCursorColumn, 5);
}

TEST(EnterText, WindowRedrawnAfterEachLine) {
    MessageFixture f;
    TextWindow window(f.ui, f.state, f.config, f.marsgram);
    f.run("FIRST LINE<Enter>SECOND", [&] { window.enterText(); });
    // Text line n stands in row n + 1, below the top of the frame.
    EXPECT_EQ(f.rowAtLastWait(2).substr(0, 15), " 1>  FIRST LINE");
    EXPECT_EQ(f.rowAtLastWait(3).substr(0, 5), " 2>  ");
    EXPECT_EQ(f.rowAtLastWait(19), rowWith({{5, "SECOND"}}));
    EXPECT_EQ(f.headless.screen().cursorRow, 19);
    // The redraw must bring the cursor back to the typing line: SECOND fills columns 5 to 10, so
    // the next letter goes to column 11.
    EXPECT_EQ(f.headless.screen().cursorColumn, 11);
}

// The text colour must cover all 80 columns of the twelve rows, also the blanks outside the frame,
// so each attribute row is 80 times "t".
TEST(ShowTextWindow, EmptyShowsFrameLabels) {
    MessageFixture f;
    f.config.textColor = 14;
    f.config.promptColor = 7;
    TextWindow window(f.ui, f.state, f.config, f.marsgram);
    window.showTextWindow();

    EXPECT_TRUE(testing::looksLike(
        f.image(), testing::screenRows(1, 12),
        {
            "   ╒══════════════════════════[ MARSgram Text ]══════════════════════════════╕",
            " 1>                                                                          │",
            " 2>                                                                          │",
            " 3>                                                                          │",
            " 4>                                                                          │",
            " 5>                                                                          │",
            " 6>                                                                          │",
            " 7>                                                                          │",
            " 8>                                                                          │",
            " 9>                                                                          │",
            "10>                                                                          │",
            "   ╘═════════════════════════════════════════════════════════════════════════╛",
        },
        {{'t', textAttribute(14, 0)}}, std::vector<std::string>(12, std::string(80, 't'))));
    // The prompt area is selected for what follows.
    EXPECT_EQ(f.state.areaTop, 13);
    EXPECT_EQ(f.ui.console.cursorRow(), 13);
    // The prompt colour is already set on return, so what is written next does not come out in the
    // text colour.
    EXPECT_EQ(f.ui.console.attribute(), textAttribute(7, 0));
}

// Takes the first and the last line, the second at full length: 70 characters from column 6 end in
// column 75 and leave two blanks before the frame in column 78.
TEST(ShowTextWindow, LinesBehindLabels) {
    MessageFixture f;
    f.marsgram.line(1) = "ARRIVED SAFELY";
    f.marsgram.line(10) = std::string(70, 'Z');
    TextWindow window(f.ui, f.state, f.config, f.marsgram);
    window.showTextWindow();
    EXPECT_TRUE(testing::looksLike(
        f.image(), testing::screenRows(1, 12),
        {
            "   ╒══════════════════════════[ MARSgram Text ]══════════════════════════════╕",
            " 1>  ARRIVED SAFELY                                                          │",
            " 2>                                                                          │",
            " 3>                                                                          │",
            " 4>                                                                          │",
            " 5>                                                                          │",
            " 6>                                                                          │",
            " 7>                                                                          │",
            " 8>                                                                          │",
            " 9>                                                                          │",
            "10>  " + std::string(70, 'Z') + "  │", // ends in column 75
            "   ╘═════════════════════════════════════════════════════════════════════════╛",
        }));
}

// A line longer than entry allows is cut at the right edge: behind the five columns of the label
// 75 of the 150 characters fit, and they cover the frame in column 78. None may run on into the
// next row, so NEXT must still stand in row 4.
TEST(ShowTextWindow, OverlongLineKeepsRow) {
    MessageFixture f;
    f.marsgram.line(2) = std::string(150, 'M');
    f.marsgram.line(3) = "NEXT";
    // The last line has the bottom of the frame below it, which must stay whole.
    f.marsgram.line(10) = std::string(150, 'Q');
    TextWindow window(f.ui, f.state, f.config, f.marsgram);
    window.showTextWindow();
    EXPECT_TRUE(testing::looksLike(
        f.image(), testing::screenRows(1, 12),
        {
            "   ╒══════════════════════════[ MARSgram Text ]══════════════════════════════╕",
            " 1>                                                                          │",
            " 2>  " + std::string(75, 'M'),
            " 3>  NEXT                                                                    │",
            " 4>                                                                          │",
            " 5>                                                                          │",
            " 6>                                                                          │",
            " 7>                                                                          │",
            " 8>                                                                          │",
            " 9>                                                                          │",
            "10>  " + std::string(75, 'Q'),
            "   ╘═════════════════════════════════════════════════════════════════════════╛",
        }));
}

} // namespace
} // namespace brevane
