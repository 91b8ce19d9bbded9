#include <gtest/gtest.h>

#include "saved/station_log_screen.h"
#include "support/program_run.h"
#include "support/seen_screens.h"

namespace brevane::testing {
namespace {

std::string message(const std::string& number, const std::string& dtg, const std::string& to) {
    return "DE " + number + "\r\nR " + dtg + "\r\nFM JOHN DOE NORFOLK/X\r\nTO " + to +
           "\r\n12 ELM ST\r\nSPRINGFIELD IL 62701\r\nUNCLAS\r\nTEXT OF " + number +
           "\r\nBT\r\nNNNN\r\n";
}

const std::string Traffic = message("ABCD034", "221430Z DEC 26", "MARY DOE") +
                            message("ABCD035", "231000Z DEC 26", "JANE SMITH") +
                            message("ABCD036", "240800Z DEC 26", "AL ROE");

const std::string ToList = "<Down><Down><Enter><Enter>traffic.txt<Enter><Down><Down><Down><Enter>";
const std::string ListAgain = "<Enter><Enter><Enter>";
const std::string ToPrintMenu = "Y0<Enter><Enter>";
const std::string Handled036 = "Message ABCD036 240800Z DEC 26 was handled before:";

// A message printed from the list, taken from it again under the warning
// and saved, is marked in the list, and found by number under the warning
// that names the saved file.
TEST(LogMarksRun, ListShowsWhatWasDone) {
    ProgramRun run;
    run.directory().write("traffic.txt", Traffic);
    run.run(ToList + "<Down><Down><Enter>" + ToPrintMenu + "<Enter><Enter><Enter><Enter>" +
            ListAgain + "<Down><Down><Enter>" + ToPrintMenu + "<Down><Down><Enter>" // saved
            + ListAgain + "<Esc>"                                                   // marked
            + "<Up><Up><Up><Enter>ABCD036<Enter>");                                 // by number
    const ScreenImage* printedWarning =
        firstScreenWith(run.platform().screensAtKeyWaits(), Handled036);
    ASSERT_NE(printedWarning, nullptr);
    EXPECT_TRUE(screenHolds(*printedWarning, "PRINTED FORM HEADLESS PRINTER 1430 22 DEC 26 PST"));
    const ScreenImage* savedWarning = run.lastWaitWith(Handled036);
    ASSERT_NE(savedWarning, nullptr);
    EXPECT_TRUE(screenHolds(*savedWarning, "SAVED MG001.TXT 1430 22 DEC 26 PST"));

    const ScreenImage* marked = run.lastWaitWith("[ Messages in traffic.txt ]");
    ASSERT_NE(marked, nullptr);
    EXPECT_NE(textRow(*marked, 5).find("ABCD036 240800Z DEC 26  AL ROE"), std::string::npos);
    EXPECT_NE(textRow(*marked, 5).find("SAVED"), std::string::npos);
    EXPECT_EQ(textRow(*marked, 3).find("SAVED"), std::string::npos);
}

// A message printed from the list, saved from it, then listed and taken
// by number once more: the log's screen shows the print and the save with
// the month's counts, and brings the printed MARSgram back to the review.
TEST(LogScreenRun, ListLogAndBackAgain) {
    ProgramRun run;
    run.directory().write("traffic.txt", Traffic);
    run.run(ToList + "<Down><Down><Enter>" + ToPrintMenu + "<Enter><Enter><Enter><Enter>" +
            ListAgain + "<Down><Down><Enter>" + ToPrintMenu + "<Down><Down><Enter>" // saved
            + ListAgain + "<Esc>"                                                   // marked
            + "<Up><Up><Up><Enter>ABCD036<Enter><Esc>"                              // by number
            + "<Enter><Down><Down><Enter>" // the log's screen
            + "<Down><Enter>");            // the print
    const ScreenImage* log = run.lastWaitWith("[ Station log MARSGRAM.LOG ]");
    ASSERT_NE(log, nullptr);
    EXPECT_NE(textRow(*log, 3).find(
                  "1430 22 DEC 26 SAVED            ABCD036 240800Z DEC 26 AL ROE      MG001.TXT"),
              std::string::npos);
    EXPECT_NE(textRow(*log, 4).find("PRINTED FORM     ABCD036"), std::string::npos);
    EXPECT_EQ(textRow(*log, 5).find("ABCD"), std::string::npos); // no third entry
    EXPECT_TRUE(screenHolds(*log, "This month   DEC 26: 1 printed, 1 saved, 0 appended"));
    EXPECT_TRUE(screenHolds(*log, "Month before NOV 26: 0 printed, 0 saved, 0 appended"));

    EXPECT_TRUE(reviewing(run.state()));
    EXPECT_EQ(run.marsgram().addresseeName, "AL ROE");
    EXPECT_EQ(run.marsgram().line(1), "TEXT OF ABCD036");
    EXPECT_EQ(run.marsgram().origin, (TrafficOrigin{"ABCD036", "240800Z DEC 26"}));
    EXPECT_NE(run.row(16).find("Enter number of item to change"), std::string::npos);
}

// Esc goes back to the main menu; an empty log shows its counts alone.
TEST(LogScreenRun, EscBackToMainMenu) {
    ProgramRun run;
    run.run("<Down><Down><Enter><Down><Down><Enter><Esc>");
    EXPECT_TRUE(run.sawText("This month   DEC 26: 0 printed, 0 saved, 0 appended"));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    EXPECT_EQ(run.attribute(18, 30), 112);
}

TEST(LogScreen, RowsFitTheList) {
    Marsgram m;
    m.addresseeName = "MR. & MRS. JONATHAN DOE";
    const LogEntry entry{
        "0905 01 JAN 27 PST", LogAction::PrintedFileRun,          {"ABCD034", "221430Z DEC 26"},
        m.addresseeName,      "pdf:/home/operator/marsgrams.pdf", savedFieldsOf(m)};
    EXPECT_EQ(logRow(entry),
              "0905 01 JAN 27 PRINTED FILE RUN ABCD034 221430Z DEC 26 MR. & MRS.  pdf:/home/");
    EXPECT_EQ(logRow(entry).size(), 77u);
    EXPECT_EQ(logHeading().size(), 77u);
    EXPECT_EQ(monthCountsLine(2701, {3, 1, 2}), "JAN 27: 3 printed, 1 saved, 2 appended");
    EXPECT_EQ(monthCountsLine(512, {}), "DEC 05: 0 printed, 0 saved, 0 appended");
}

} // namespace
} // namespace brevane::testing
