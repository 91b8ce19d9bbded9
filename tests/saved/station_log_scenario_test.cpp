#include <gtest/gtest.h>

#include "files/text_file.h"
#include "saved/station_log_entry.h"
#include "saved_fixture.h"
#include "support/program_run.h"
#include "support/seen_screens.h"

namespace brevane::testing {
namespace {

const std::string Traffic = "DE ABCD034\r\n"
                            "R 221430Z DEC 26\r\n"
                            "FM SGT JOHN Q DOE FORT BRAGG NC/AAA1BBB\r\n"
                            "TO MARY DOE\r\n"
                            "12 ELM ST\r\n"
                            "SPRINGFIELD IL 62701\r\n"
                            "UNCLAS\r\n"
                            "FIRST\r\n"
                            "NNNN\r\n"
                            "DE ABCD035\r\n"
                            "R 231000Z DEC 26\r\n"
                            "FM SGT JANE ROE FORT BRAGG NC/AAA1BBB\r\n"
                            "TO JOHN ROE\r\n"
                            "4 OAK AVE\r\n"
                            "DENVER CO 80202\r\n"
                            "UNCLAS\r\n"
                            "SECOND\r\n"
                            "NNNN\r\n";

// From the main menu (the traffic run highlighted after the first) to the
// message, which is then taken, reviewed and left in the editor: the
// print menu follows.
const std::string FirstTake = "<Down><Down><Enter><Enter>traffic.txt<Enter><Enter>";
const std::string NextTake = "<Enter><Enter><Enter><Enter>"; // the same number
const std::string NextNumber = "<Enter><Enter><Enter>";      // then the number asked
const std::string ToPrintMenu = "Y0<Enter><Enter>";
const std::string PrintForm = "<Enter><Enter><Enter><Enter>";
const std::string Save = "<Down><Down><Enter>";
const std::string Append = "<Up><Enter><Enter>";
const std::string Handled035 = "Message ABCD035 231000Z DEC 26 was handled before:";

struct LogRun : ProgramRun {
    LogRun() { directory().write("traffic.txt", Traffic); }
    std::vector<LogEntry> log() const {
        std::vector<LogEntry> entries;
        for (const std::string& line : files::splitLines(directory().read("MARSGRAM.LOG")))
            if (std::optional<LogEntry> e = parseLogEntry(line)) entries.push_back(*e);
        return entries;
    }
};

// Printed, then taken again: the warning names the print; saved, then
// taken again: it names the saved file. The saved file is a saved file.
TEST(LogRun, HandledBeforeNamesLatest) {
    LogRun run;
    run.run(FirstTake + "ABCD035<Enter>" + ToPrintMenu + PrintForm // printed on the form
            + NextTake + ToPrintMenu + Save                        // saved as MG001.TXT
            + NextTake);
    EXPECT_TRUE(run.sawText("PRINTED FORM HEADLESS PRINTER 1430 22 DEC 26 PST"));
    const ScreenImage* last = run.lastWaitWith(Handled035);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(screenHolds(*last, "SAVED MG001.TXT 1430 22 DEC 26 PST"));
    EXPECT_TRUE(screenHolds(*last, "Is this the correct MARSgram?"));
    const ScreenImage* first =
        firstScreenWith(run.platform().screensAtKeyWaits(), "Is this the correct MARSgram?");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(screenHolds(*first, "handled before"));
    const std::vector<LogEntry> log = run.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].action, LogAction::PrintedForm);
    EXPECT_EQ(log[1].action, LogAction::Saved);
    EXPECT_EQ(log[1].origin, (TrafficOrigin{"ABCD035", "231000Z DEC 26"}));
    EXPECT_EQ(log[1].addressee, "JOHN ROE");
    EXPECT_EQ(log[1].destination, "MG001.TXT");
    Marsgram saved;
    applySavedFields(log[1].fields, saved);
    EXPECT_EQ(run.directory().read("MG001.TXT"), savedRecordLine(saved) + "\r\n");
    EXPECT_EQ(saved.line(1), "SECOND");
}

TEST(LogRun, FailedPrintLogsNothing) {
    LogRun run;
    run.platform().setJobsFail(true);
    run.run(FirstTake + "ABCD034<Enter>" + ToPrintMenu + PrintForm + "<Esc>");
    EXPECT_TRUE(shownAtPause(run.platform(), "Printer HEADLESS PRINTER not ready!"));
    EXPECT_FALSE(run.platform().printed().empty());
    EXPECT_TRUE(run.log().empty());
}

// Two appended, then the sheet feeder: each record's line names it as the
// traffic message it was, and the file is offered for deletion only once
// the job has ended well.
TEST(LogRun, SheetFeederRunLogsEach) {
    LogRun run;
    run.run(FirstTake + "ABCD034<Enter>" + ToPrintMenu + Append              //
            + NextNumber + "ABCD035<Enter>" + ToPrintMenu + "<Enter><Enter>" // as remembered
            + "<Enter><Down><Enter><Down><Enter>" // Special PRINT Menu, sheet feeder
            + "<Enter><Enter><Enter>"             // form, text sides, no copies
            + "<Enter>");                         // delete MARSGRAM.LIS
    const std::vector<LogEntry> log = run.log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].action, LogAction::Appended);
    EXPECT_EQ(log[2].action, LogAction::PrintedFileRun);
    EXPECT_EQ(log[2].origin, (TrafficOrigin{"ABCD034", "221430Z DEC 26"}));
    EXPECT_EQ(log[3].origin, (TrafficOrigin{"ABCD035", "231000Z DEC 26"}));
    EXPECT_EQ(log[3].destination, "HEADLESS PRINTER");
    EXPECT_FALSE(std::filesystem::exists(run.directory() / "MARSGRAM.LIS"));
}

TEST(LogRun, FailedSheetFeederKeepsFile) {
    LogRun run;
    run.platform().setJobsFail(true);
    run.run(FirstTake + "ABCD034<Enter>" + ToPrintMenu + Append //
            + "<Enter><Down><Enter><Down><Enter><Enter><Enter><Enter><Enter>");
    EXPECT_TRUE(shownAtPause(run.platform(), "Printer HEADLESS PRINTER not ready!"));
    EXPECT_FALSE(run.sawText("[ Delete MARSGRAM.LIS? ]"));
    EXPECT_TRUE(std::filesystem::exists(run.directory() / "MARSGRAM.LIS"));
    EXPECT_EQ(run.log().size(), 1u);
}

// A recalled MARSgram is known again as the traffic message it was, and
// the deletion of its file is logged under that name.
TEST(LogRun, RecallDeleteLogged) {
    LogRun run;
    run.run(FirstTake + "ABCD034<Enter>" + ToPrintMenu + Save //
            + "<Enter><Up><Enter>1<Enter><Up><Enter>");       // recalled, deleted
    const std::vector<LogEntry> log = run.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].action, LogAction::Deleted);
    EXPECT_EQ(log[1].destination, "MG001.TXT");
    EXPECT_EQ(log[1].origin, (TrafficOrigin{"ABCD034", "221430Z DEC 26"}));
    EXPECT_FALSE(std::filesystem::exists(run.directory() / "MG001.TXT"));
}

// A log that cannot be written: the MARSgram is saved all the same and
// the operator is warned once, by the log's name.
TEST(LogRun, UnwritableLogWarnsOnce) {
    LogRun run;
    std::filesystem::create_directory(run.directory() / "MARSGRAM.LOG");
    run.run(FirstTake + "ABCD034<Enter>" + ToPrintMenu + Save + "<Esc>");
    EXPECT_EQ(run.directory().read("MG001.TXT").substr(0, 17), "\"221430Z DEC 26\",");
    int warnings = 0;
    for (const ScreenImage& image : run.platform().screensAtPauses())
        warnings += screenHolds(image, "Station log MARSGRAM.LOG not written (error 75)!") ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(shownToOperator(run.platform(), "MARSgram saved as MG001.TXT"));
}

} // namespace
} // namespace brevane::testing
