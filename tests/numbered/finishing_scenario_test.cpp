#include <gtest/gtest.h>

#include "editor/text_lines.h"
#include "support/program_run.h"
#include "support/screen_picture.h"
#include "support/typed_marsgram.h"

namespace brevane::testing {
namespace {

// A TEXT MARSgram typed from the main menu up to the review question.
std::string typedMarsgram(const std::string& text) {
    return typedTextMarsgram({.place = "FORT LEONARD WOOD", .text = text});
}

const std::string AllCorrect = "0<Enter>";
const std::string ExitEditor = "<Enter>";
// The print menu follows the finished text; Esc there leads back to the
// main menu.
const std::string LeavePrintMenu = "<Esc>";

TEST(Finishing, TwoReferencesSummedUp) {
    ProgramRun run;
    run.run(typedMarsgram("hello arl sixty four<Enter>nmat 2 bye") + AllCorrect + ExitEditor +
            "<Enter>" + LeavePrintMenu);
    const ScreenImage* summary = run.lastWaitWith("successfully replaced");
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(
        looksLike(*summary, screenRows(17, 18),
                  {
                      "                 2  NMAT or ARL texts successfully replaced",
                      "          1  places in the text are known to need additional editing",
                  }));
    EXPECT_EQ(textRow(*summary, 2).substr(0, 35), " 1>  HELLO ARRIVED SAFELY AT ?????.");

    EXPECT_EQ(linesOf(run.marsgram()),
              tenLines({"HELLO ARRIVED SAFELY AT ?????.",
                        "ARRIVED SAFELY NAVAL TRAINING CENTER, GREAT LAKES, IL.  BYE"}));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    EXPECT_EQ(run.state().runMode, 0);
}

// The summary has had its answer: it does not stand beside the print menu,
// where its "<CR> to continue" would read as the menu's.
TEST(Finishing, SummaryGoneAtPrintMenu) {
    ProgramRun run;
    run.run(typedMarsgram("hello arl sixty four") + AllCorrect + ExitEditor + "<Enter>");
    const ScreenImage* menu = run.lastWaitWith("[ Print Menu ]");
    ASSERT_NE(menu, nullptr);
    for (int row = 13; row <= 24; ++row) {
        EXPECT_EQ(textRow(*menu, row).find("successfully replaced"), std::string::npos) << row;
        EXPECT_EQ(textRow(*menu, row).find("to continue"), std::string::npos) << row;
    }
}

TEST(Finishing, UnknownReferenceToEditor) {
    ProgramRun run;
    run.run(typedMarsgram("see arl 7") + AllCorrect + ExitEditor +
            "<Enter>"                                      // Type <CR> to proceed
            "<Down><Enter>1<Enter>2<Enter><Enter>3<Enter>" // delete ARL 7
            + ExitEditor + LeavePrintMenu);
    EXPECT_TRUE(run.sawText("Unknown text ARL 7 beginning at line  1 ."));
    const ScreenImage* editing = run.lastWaitWith("Delete THRU what WORD?");
    ASSERT_NE(editing, nullptr);
    EXPECT_EQ(textRow(*editing, 22), rowWith({{5, "SEE ARL 7"}}));
    EXPECT_EQ(linesOf(run.marsgram()), tenLines({"SEE"}));
    EXPECT_FALSE(run.sawText("successfully replaced"));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

TEST(Finishing, AnotherEditFromTheSummary) {
    ProgramRun run;
    run.run(typedMarsgram("arl 2") + AllCorrect + ExitEditor + "E" + ExitEditor + LeavePrintMenu);
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    // The editor opened once more after the summary, right before the
    // print menu.
    const auto& screens = run.platform().screensAtKeyWaits();
    ASSERT_GE(screens.size(), 3u);
    EXPECT_TRUE(screenHolds(screens[screens.size() - 2], "[ Print Menu ]"));
    EXPECT_TRUE(screenHolds(screens[screens.size() - 3], "[ Brevane Editor ]"));
    EXPECT_EQ(run.marsgram().line(1), "COMING HOME AS SOON AS POSSIBLE.");
}

TEST(Finishing, EscInEditorKeepsTheRecord) {
    for (const std::string& leave : {std::string("<Esc>"), ExitEditor + "<Esc>"}) {
        SCOPED_TRACE(leave);
        ProgramRun run;
        run.run(typedMarsgram("arl 2") + AllCorrect + leave);
        EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
        EXPECT_EQ(run.marsgram().addresseeName, "MARY DOE");
        EXPECT_FALSE(run.marsgram().line(1).empty());
    }
}

TEST(Finishing, EditorOperationsFromMenu) {
    ProgramRun run;
    run.run(typedMarsgram("one two<Enter>three four.") + AllCorrect +
            "<Down><Down><Enter>X<Enter>1<Enter>1<Enter>"                    // insert X
            "<Up><Up><Enter>1<Enter>3<Enter>1<Enter><Enter>2<Enter>2<Enter>" // move TWO
            "<Up><Enter>1<Enter>2<Enter>" +                                  // resequence
            ExitEditor +
            LeavePrintMenu);
    for (const char* question :
         {"Into what LINE should the new text be inserted?", "What is the last WORD to be moved?",
          "To what LINE shall the text be moved?", "Resequence Text TO what line?"}) {
        SCOPED_TRACE(question);
        const ScreenImage* asked = run.lastWaitWith(question);
        ASSERT_NE(asked, nullptr);
        EXPECT_NE(textRow(*asked, 16).find(question), std::string::npos);
        EXPECT_EQ(textAt(*asked, 19, 32, 14), "Enter Choice: ");
    }
    EXPECT_EQ(linesOf(run.marsgram()), tenLines({"ONE X THREE FOUR.  TWO"}));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

TEST(Finishing, NmatOneReplacedOnce) {
    // The NMAT ONE text is rebuilt on every pass; a reference in the
    // sender's name is still replaced once, and the expansion ends.
    ProgramRun run;
    run.run("<Down><Enter>221430Z DEC 26<Enter>JOHN ARL 2<Enter>MR AND MRS DOE<Enter>"
            "1 OAK AVE<Enter>APT 2<Enter>DENVER<Enter>80202<Enter>5551234<Enter>"
            "123456789<Enter>2061<Enter>F<Enter>" +
            AllCorrect + ExitEditor + "<Enter>" + LeavePrintMenu);
    EXPECT_TRUE(run.sawText(" 1  NMAT or ARL texts successfully replaced"));
    EXPECT_EQ(run.marsgram().line(3).substr(0, 42), "PVT JOHN   COMING HOME AS SOON AS POSSIBLE");
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

TEST(Finishing, NmatOneTwoReferencesEnd) {
    // Two references on one line of the rebuilt text: each is replaced
    // once, and the expansion ends at its summary instead of bringing the
    // first one back with every rebuild.
    ProgramRun run;
    run.run("<Down><Enter>221430Z DEC 26<Enter>ARL 6<Enter>MR AND MRS DOE<Enter>"
            "1 OAK AVE<Enter>APT 2<Enter>DENVER<Enter>80202<Enter>5551234<Enter>"
            "ARL 6<Enter>2061<Enter>F<Enter>" +
            AllCorrect + ExitEditor + "<Enter>");
    EXPECT_TRUE(run.sawText(" 2  NMAT or ARL texts successfully replaced"));
    EXPECT_EQ(run.marsgram().line(3).find("ARL"), std::string::npos);
}

} // namespace
} // namespace brevane::testing
