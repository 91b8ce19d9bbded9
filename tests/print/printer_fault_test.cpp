/*
 * Checks what the operator sees and hears when printing fails. The first test compares the warning
 * text and the reason with what the window shows; the second runs three jobs on one channel, where
 * only the failed one may warn. Each warning pauses the screen once and plays one tune.
 */
#include "print/printer_fault.h"

#include <gtest/gtest.h>

#include "support/headless_ui.h"
#include "support/program_run.h"

namespace brevane {
namespace {

TEST(PrinterFault, WarningNamesDestination) {
    // With this command in full the warning would take 103 characters, more than a row of 80. The
    // destination is cut to 33 characters and three dots, which makes the whole text 74 long.
    const std::string longCommand =
        "|lp -d office-laser-on-the-second-floor -o raw -o job-sheets=none";
    const std::string longReason = "lp: Error - The printer or class does not exist; the "
                                   "request was not accepted by the scheduler";
    struct Case {
        std::string destination;
        std::string reason;
        std::string text;
        std::string reasonShown; // the second line of the warning
    };
    const Case cases[] = {
        {"LPT1.PRN", "", "Printer LPT1.PRN not ready!  Printing stopped.", ""},
        {"|lp -o raw", "lp: No default destination.",
         "Printer |lp -o raw not ready!  Printing stopped.", "lp: No default destination."},
        {longCommand, "timed out after 15 s",
         "Printer |lp -d office-laser-on-the-second... not ready!  Printing stopped.",
         "timed out after 15 s"},
        {"/dev/usb/lp0", longReason, "Printer /dev/usb/lp0 not ready!  Printing stopped.",
         longReason.substr(0, 71) + "..."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.destination);
        EXPECT_EQ(printerFaultText(test.destination), test.text);
        EXPECT_EQ(printerFaultReasonText(test.reason), test.reasonShown);
        HeadlessUi screen;
        warnPrinterFault(test.destination, test.reason, screen.ui.messages);
        ASSERT_EQ(screen.headless.screensAtPauses().size(), 1u);
        const ScreenImage& shown = screen.headless.screensAtPauses().front();
        EXPECT_TRUE(screenHolds(shown, test.text)) << "whole warning on one row of the screen";
        // The reason stands on the row under the warning, inside its frame.
        int warningRow = 1;
        while (warningRow < 25 && textRow(shown, warningRow).find(test.text) == std::string::npos)
            ++warningRow;
        // An empty reason is skipped, as a search for an empty string succeeds on any row and
        // would prove nothing.
        if (!test.reasonShown.empty()) {
            EXPECT_NE(textRow(shown, warningRow + 1).find(test.reasonShown), std::string::npos)
                << textRow(shown, warningRow + 1);
        }
        EXPECT_EQ(screen.headless.tunes().size(), 1u);
    }
}

TEST(PrinterFault, OnlyAFailedJobWarns) {
    HeadlessUi screen;
    PrinterChannel channel(screen.headless);
    channel.send("PAGE ONE");
    EXPECT_TRUE(endPrintJob(channel, screen.ui.messages));
    EXPECT_TRUE(screen.headless.tunes().empty());

    // The limit counts from this call, not from the first job, so PA is all that prints of the
    // second page.
    screen.headless.setPrinterFailsAfter(2);
    screen.headless.setFaultReason("No space left on device");
    channel.send("PAGE TWO");
    EXPECT_FALSE(endPrintJob(channel, screen.ui.messages));
    EXPECT_EQ(screen.state.windowLines[0], printerFaultText("HEADLESS PRINTER"));
    EXPECT_TRUE(screenHolds(screen.atLastPause(), "No space left on device"));
    EXPECT_EQ(screen.headless.tunes().size(), 1u);

    // Ending the failed job cleared the fault, so this page prints whole and the tune count need
    // not grow.
    channel.send("PAGE THREE");
    EXPECT_TRUE(endPrintJob(channel, screen.ui.messages));
    EXPECT_EQ(screen.headless.printed(), "PAGE ONEPAPAGE THREE");
}

} // namespace
} // namespace brevane
