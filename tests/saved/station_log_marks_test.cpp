#include <gtest/gtest.h>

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

} // namespace
} // namespace brevane::testing
