/*
 * Plays key scripts to the text editor on the headless screen and checks the text, the warnings
 * and the state it leaves. A test sets the lines of the message, runs the editor through the
 * fixture, then reads the lines back and looks at the screens recorded at key waits and pauses.
 * Most scripts choose a menu item and answer its questions. The last two tests instead fill the
 * editor's range and word indexes themselves and set runMode to 2 for a deletion or 3 for an
 * insertion, which needs no keys unless it fails.
 */
#include "editor/text_editor.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "shell/review_mode.h"
#include "support/screen_picture.h"

namespace brevane::testing {
namespace {

// Menu items from "Exit Editor", where the light bar starts.
const std::string Delete = "<Down><Enter>";
// The bar wraps from the last item to the first: one Down from Exit Editor reaches Delete text, a
// second one Insert text.
const std::string Insert = "<Down><Down><Enter>";
// Counted upwards from Exit Editor: Resequence text is one above it, Move text two.
const std::string Move = "<Up><Up><Enter>";
const std::string Resequence = "<Up><Enter>";
const std::string Exit = "<Enter>";

const std::string NotLegal = "A choice of 0 or <CR> is not legal here!";
const std::string InvalidRange = "Invalid Line/Word Choice!  Try again.";
const std::string TooLong = "The message generated during resequencing is too long!";

TEST(Editor, MenuOverTheTextStartsAtExit) {
    EditorFixture f;
    setLines(f.marsgram, {"HELLO MOM"});
    // As the review leaves it: no prepared step.
    setReviewMode(f.state, ReviewMode::Reviewing);
    // False means the editor returned by itself; true would mean it still wanted a key when the
    // script ran out.
    EXPECT_FALSE(f.edit(Exit));
    // The first wait comes before the Enter is read, so this is the menu as it opens.
    const ScreenImage& menu = f.headless.screensAtKeyWaits().at(0);
    EXPECT_TRUE(looksLike(
        menu, screenRows(1, 2),
        {
            "   ╒══════════════════════════[ MARSgram Text ]══════════════════════════════╕",
            " 1>  HELLO MOM                                                               │",
        }));
    EXPECT_TRUE(looksLike(menu, screenRows(14, 22),
                          {
                              "",
                              "                            ┌[ Brevane Editor ]──┐",
                              "                            │     Delete text    │",
                              "                            │     Insert text    │",
                              "                            │      Move text     │",
                              "                            │   Resequence text  │",
                              "                            │     Exit Editor    │",
                              "                            └────────────────────┘",
                              "",
                          }));
    EXPECT_EQ(attributeAt(menu, 20, 40), HighlightAttribute); // row 20: Exit Editor
    EXPECT_EQ(f.state.runMode, 0);
    EXPECT_EQ(f.state.escapePressed, 0);
}

TEST(Editor, OperationsThroughQuestions) {
    // 35 + 1 + 34 = 70 characters, a full line with one blank where it can be broken.
    const std::string seventy = std::string(35, 'S') + " " + std::string(34, 'T');
    struct Case {
        const char* name;
        Lines before;
        std::string script;
        Lines after;
        std::string warning;
    };
    const Case cases[] = {
        {"delete across lines",
         {"L1", "A B C D", "MID", "X Y Z"},
         Delete + "2<Enter>3<Enter>4<Enter>1<Enter>",
         {"L1", "A B", "", "Y Z"},
         ""},
        {"delete one word with Enter answers",
         {"A B C"},
         Delete + "1<Enter>2<Enter><Enter><Enter>",
         {"A C"},
         ""},
        {"delete from line 0 is not legal", {"A B"}, Delete + "<Enter>", {"A B"}, NotLegal},
        {"delete backwards",
         {"A B C"},
         Delete + "1<Enter>3<Enter>1<Enter>2<Enter>",
         {"A B C"},
         InvalidRange},
        {"insert after a word", {"A B"}, Insert + "X<Enter>1<Enter>1<Enter>", {"A X B"}, ""},
        {"insert after the last word", {"A B"}, Insert + "X<Enter>1<Enter>2<Enter>", {"A BX"}, ""},
        {"insert into an empty line",
         {"A", ""},
         Insert + "  X<Enter>2<Enter>1<Enter>",
         {"A", "X"},
         ""},
        {"insert keeps lower case", {"A B"}, Insert + "x<Enter>1<Enter>1<Enter>", {"A x B"}, ""},
        {"insert re-flows",
         {seventy, "NEXT"},
         Insert + " MORE<Enter>1<Enter>2<Enter>",
         {std::string(35, 'S'), std::string(34, 'T') + " MORE", "NEXT"},
         ""},
        {"insert word 0 is not legal",
         {"A B"},
         Insert + "X<Enter>1<Enter>0<Enter>",
         {"A B"},
         NotLegal},
        {"insert too long for line 10",
         tenLines({"1", "2", "3", "4", "5", "6", "7", "8", "9", seventy}),
         Insert + "WORD<Enter>10<Enter>1<Enter>",
         tenLines({"1", "2", "3", "4", "5", "6", "7", "8", "9", seventy}), TooLong},
        {"move after a full stop",
         {"A B C D", "X", "END."},
         Move + "1<Enter>2<Enter>1<Enter>3<Enter>3<Enter>1<Enter>",
         {"A D", "X", "END.  B C"},
         ""},
        {"move last word 0 takes one word",
         {"A B C", "X"},
         Move + "1<Enter>2<Enter>1<Enter><Enter>2<Enter>1<Enter>",
         {"A C", "X B"},
         ""},
        {"move from an empty line",
         {"", "A"},
         Move + "1<Enter>",
         {"", "A"},
         "There is no text on that line!"},
        {"move to an empty ending line",
         {"A", ""},
         Move + "1<Enter>1<Enter>2<Enter>",
         {"A", ""},
         "There is no text on that line!"},
        {"move target 0 asks again",
         {"A B", "X"},
         Move + "1<Enter>1<Enter>1<Enter>1<Enter>0<Enter>2<Enter>0<Enter>2<Enter>1<Enter>",
         {"B", "X A"},
         ""},
        {"move lines into an empty line",
         {seventy, seventy, seventy, "", "", "", "", ""},
         Move + "1<Enter>1<Enter>3<Enter>2<Enter>8<Enter>1<Enter>",
         {"", "", "", "", "", "", "", seventy + " " + seventy + " " + seventy},
         ""},
        {"resequence a range",
         {"ONE TWO.", "THREE", "", "FOUR"},
         Resequence + "1<Enter>2<Enter>",
         {"ONE TWO.  THREE", "FOUR"},
         ""},
        {"resequence with Enter answers",
         {"A", "", "B"},
         Resequence + "<Enter><Enter>",
         {"A B"},
         ""},
        {"resequence of one line",
         {"A", "B"},
         Resequence + "2<Enter>2<Enter>",
         {"A", "B"},
         InvalidRange},
        {"resequence that does not fit",
         tenLines({"1", "2", "3", "4", "5", "6", "7", "8", seventy, seventy + " X"}),
         Resequence + "9<Enter>10<Enter>",
         tenLines({"1", "2", "3", "4", "5", "6", "7", "8", seventy, seventy + " X"}), TooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        setLines(f.marsgram, c.before);
        // A refused operation must also come back to the menu with the bar on Exit Editor, or this
        // last Enter would not end the editor.
        EXPECT_FALSE(f.edit(c.script + Exit));
        EXPECT_EQ(linesOf(f.marsgram), tenLines(c.after));
        if (!c.warning.empty()) {
            EXPECT_TRUE(shownAtPause(f.headless, c.warning));
        }
        // The count catches a warning in a case that expects none, and a second one where one is
        // due.
        EXPECT_EQ(f.warnings(), c.warning.empty() ? 0 : 1);
        EXPECT_EQ(f.state.runMode, 0);
    }
}

// The number of a word stands upright over its first letter, tens above units, so word 12 has a 1
// over a 2 above LL.
TEST(Editor, WordPickerNumbersEachWord) {
    EditorFixture f;
    setLines(f.marsgram, {"A B C D E F G H I J K LL"});
    // The script stops at the word question on purpose, so what edit returns does not matter here.
    f.edit(Delete + "1<Enter>");
    const ScreenImage* s = f.screenWith("Delete FROM what WORD?");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(looksLike(*s, screenRows(19, 23),
                          {
                              "                               Enter Choice:",
                              "                      1 1 1",
                              "    1 2 3 4 5 6 7 8 9 0 1 2",
                              "    A B C D E F G H I J K LL",
                              "",
                          }));
    EXPECT_EQ(f.state.choiceLimit, 12);
}

TEST(Editor, WordPickerStaysOnTheScreen) {
    // A moved line of over 200 characters: its digits and text stop at
    // column 80, and no word past the index can be chosen.
    EditorFixture f;
    std::string longLine;
    for (int i = 0; i < 100; ++i)
        longLine += "W ";
    setLines(f.marsgram, {longLine});
    f.edit(Delete + "1<Enter>");
    const ScreenImage* s = f.screenWith("Delete FROM what WORD?");
    ASSERT_NE(s, nullptr);
    // Four blanks and 76 characters fill the 80 columns; the empty row 23 shows that nothing
    // wrapped onto it.
    EXPECT_TRUE(looksLike(*s, screenRows(22, 23), {"    " + longLine.substr(0, 76), ""}));
    EXPECT_EQ(f.state.choiceLimit, WordIndexRows - 2);
}

// No script here ends with Exit, so it must be Esc that makes the editor return. The text stays
// whole because no operation had all its answers yet.
TEST(Editor, EscLeavesAtAnyQuestion) {
    const std::string scripts[] = {
        "<Esc>",
        Delete + "<Esc>",
        Delete + "1<Enter>1<Enter><Esc>",
        Insert + "<Esc>",
        Insert + "X<Enter>1<Enter><Esc>",
        Move + "1<Enter>1<Enter>1<Enter><Esc>",
        Resequence + "1<Enter><Esc>",
    };
    for (const std::string& script : scripts) {
        SCOPED_TRACE(script);
        EditorFixture f;
        setLines(f.marsgram, {"A B C"});
        EXPECT_FALSE(f.edit(script));
        EXPECT_EQ(f.state.escapePressed, 1);
        EXPECT_EQ(f.state.runMode, 0);
        EXPECT_EQ(linesOf(f.marsgram), tenLines({"A B C"}));
    }
}

TEST(Editor, EscAfterAMoveCutLosesNothing) {
    EditorFixture f;
    setLines(f.marsgram, {"A B C", "D"});
    // B C is already chosen as the text to move, and Esc comes at the word question of the target.
    EXPECT_FALSE(f.edit(Move + "1<Enter>2<Enter>1<Enter>3<Enter>" + "2<Enter><Esc>"));
    EXPECT_EQ(f.state.escapePressed, 1);
    EXPECT_EQ(linesOf(f.marsgram), tenLines({"A B C", "D"}));
}

// The first deletion takes A and stands. The second is refused for its word 0 and must go back to
// B C, not to the A B C from before both.
TEST(Editor, NotLegalUndoesOnlyThisOne) {
    EditorFixture f;
    setLines(f.marsgram, {"A B C"});
    f.edit(Delete + "1<Enter>1<Enter><Enter><Enter>" + Delete + "1<Enter>0<Enter>" + Exit);
    EXPECT_EQ(linesOf(f.marsgram), tenLines({"B C"}));
}

TEST(Editor, InsertOver70IsAskedAgain) {
    EditorFixture f;
    setLines(f.marsgram, {"A"});
    // 71 characters are one too many, so the same question takes the Y next. It is joined to A
    // without a blank, as A is the last word of its line.
    f.edit(Insert + std::string(71, 'X') + "<Enter>" + "Y<Enter>1<Enter>1<Enter>" + Exit);
    EXPECT_TRUE(shownAtPause(f.headless, "Limit insert text to 70 characters or less."));
    EXPECT_TRUE(shownAtPause(f.headless, "Type line of text to be inserted, <CR> when finished"));
    EXPECT_EQ(f.marsgram.line(1), "AY");
}

TEST(Editor, ProgramEntriesReturnAtOnce) {
    EditorFixture f;
    setLines(f.marsgram, {"HELLO ARL 64 BYE"});
    f.editor.range = {1, 2, 1, 3, ""};
    f.marsgram.buildWordIndex(f.marsgram.line(1), 1);
    f.marsgram.buildWordIndex(f.marsgram.line(1), 2);
    f.state.runMode = 2;
    EXPECT_FALSE(f.edit(""));
    EXPECT_EQ(f.marsgram.line(1), "HELLO BYE");
    // A run started by the program leaves runMode as it was set, unlike one from the menu, which
    // ends with 0.
    EXPECT_EQ(f.state.runMode, 2);

    // The && and the blanks after it do not reach the text, and the wording lands in front of word
    // 1.
    f.editor.range = {1, 1, 0, 0, "&&  ARRIVED."};
    f.marsgram.loadWorkLine(1);
    f.marsgram.buildWordIndex(f.marsgram.workLine(), 1);
    f.state.runMode = 3;
    EXPECT_FALSE(f.edit(""));
    EXPECT_EQ(linesOf(f.marsgram), tenLines({"ARRIVED.  HELLO BYE"}));
    EXPECT_EQ(f.state.runMode, 3);
    EXPECT_EQ(f.state.inputValid, 1);
    EXPECT_TRUE(f.headless.screensAtKeyWaits().empty());
}

TEST(Editor, FailedInsertUndoesItsDeletion) {
    // The wording cannot fit: the text gets its reference back, and the
    // operator is left in the editor menu.
    EditorFixture f;
    const std::string full = std::string(35, 'S') + " " + std::string(34, 'T');
    Lines text = tenLines({"1", "2", "3", "4", "5", "6", "7", "8", "9", full + " ARL 5"});
    // Words 2 and 3, ARL 5, are deleted first, which leaves 34 characters on the last line. The
    // wording adds 68, and the 102 together have no further line to flow into.
    text[9] = std::string(34, 'S') + " ARL 5";
    setLines(f.marsgram, text);
    f.editor.range = {10, 2, 10, 3, ""};
    f.marsgram.buildWordIndex(f.marsgram.line(10), 1);
    f.marsgram.buildWordIndex(f.marsgram.line(10), 2);
    f.state.runMode = 2;
    // This deletion succeeds, yet the text from before it must be kept until the insertion that
    // follows has worked.
    f.edit("");
    f.editor.range = {10, 1, 0, 0,
                      "  AM MOVING TO NEW LOCATION.  SEND NO FURTHER MAIL OR COMMUNICATION."};
    f.marsgram.loadWorkLine(10);
    f.marsgram.buildWordIndex(f.marsgram.workLine(), 1);
    f.state.runMode = 3;
    // True with an empty script: the failed insertion did not return to its caller but waits for a
    // key in the menu.
    EXPECT_TRUE(f.edit(""));
    EXPECT_EQ(linesOf(f.marsgram), text);
    EXPECT_TRUE(shownAtPause(f.headless, TooLong));
    EXPECT_NE(f.row(15).find("[ Brevane Editor ]"), std::string::npos);
    // Back to 0, so the editor now works for the operator and no longer as a program entry.
    EXPECT_EQ(f.state.runMode, 0);
}

} // namespace
} // namespace brevane::testing
