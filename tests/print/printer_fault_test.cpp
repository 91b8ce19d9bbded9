#include "print/printer_fault.h"

#include <gtest/gtest.h>

#include "support/headless_ui.h"
#include "support/program_run.h"

namespace brevane {
namespace {

TEST(PrinterFault, WarningNamesDestination) {
    const std::string longCommand =
        "|lp -d office-laser-on-the-second-floor -o raw -o job-sheets=none";
    struct Case {
        std::string destination;
        std::string text;
    };
    const Case cases[] = {
        {"LPT1.PRN", "Printer LPT1.PRN not ready!  Printing stopped."},
        {"|lp -o raw", "Printer |lp -o raw not ready!  Printing stopped."},
        {longCommand, "Printer |lp -d office-laser-on-the-second... not ready!  Printing stopped."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.destination);
        EXPECT_EQ(printerFaultText(test.destination), test.text);
        HeadlessUi screen;
        warnPrinterFault(test.destination, screen.ui.messages);
        ASSERT_EQ(screen.headless.screensAtPauses().size(), 1u);
        EXPECT_TRUE(screenHolds(screen.headless.screensAtPauses().front(), test.text))
            << "whole warning on one row of the screen";
        EXPECT_EQ(screen.headless.tunes().size(), 1u);
    }
}

TEST(PrinterFault, OnlyAFailedJobWarns) {
    HeadlessUi screen;
    PrinterChannel channel(screen.headless);
    channel.send("PAGE ONE");
    EXPECT_TRUE(endPrintJob(channel, screen.ui.messages));
    EXPECT_TRUE(screen.headless.tunes().empty());

    screen.headless.setPrinterFailsAfter(2);
    channel.send("PAGE TWO");
    EXPECT_FALSE(endPrintJob(channel, screen.ui.messages));
    EXPECT_EQ(screen.state.windowLines[0], printerFaultText("HEADLESS PRINTER"));
    EXPECT_EQ(screen.headless.tunes().size(), 1u);

    channel.send("PAGE THREE");
    EXPECT_TRUE(endPrintJob(channel, screen.ui.messages));
    EXPECT_EQ(screen.headless.printed(), "PAGE ONEPAPAGE THREE");
}

} // namespace
} // namespace brevane
