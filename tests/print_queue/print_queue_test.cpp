// The program's printing through a real print queue: a cupsd of the
// test's own, a queue whose device is a socket on the loopback address,
// and a listener there that keeps every job the queue sends on. The
// printer commands are the ones the README gives the operator.
#include <gtest/gtest.h>

#include "job_listener.h"
#include "platform/headless/headless_platform.h"
#include "platform/terminal/device_printer_port.h"
#include "print/printer_definition.h"
#include "print_system.h"
#include "shell/program.h"
#include "support/seen_screens.h"
#include "support/standard_configuration.h"
#include "support/temp_directory.h"
#include "support/typed_marsgram.h"

namespace brevane::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* Queue = "Brevane";
// Longer than any job of one MARSgram takes on a loaded machine.
constexpr auto JobsLimit = 30s;

// A printer with control codes, so that the queue is seen to pass them on
// untouched.
PrinterDefinition codePrinter() {
    PrinterDefinition d;
    d.letterQualityOn = "\x1bx1";
    d.letterQualityOff = "\x1bx0";
    d.resetPrinter = "\x1b@";
    d.linesPlainAddress = 2;
    d.linesFormAddress = 3;
    d.linesFormText = 4;
    d.definitionLoaded = DefinitionLoaded;
    return d;
}

// A TEXT MARSgram typed from the main menu and printed on plain paper,
// address page and text page, with no file copy, through the port. False
// when the program warned of a printer fault or did not get that far.
bool printMarsgram(PrinterPort& port) {
    TempDirectory directory;
    directory.write("MARSGRAM.DAT", standardConfigurationLine());
    directory.write("DEFPRNTR.PTR", printerDefinitionLine(codePrinter()) + "\r\n");
    HeadlessPlatform headless;
    const Platform platform = headless.platform();
    headless.type(typedTextMarsgram() + "0<Enter><Enter>" // reviewed, out of the editor
                  + "<Down><Enter>"                       // Pin-feed plain paper
                  + "<Enter><Enter>");                    // paper loaded; no file copy
    Program program({platform.display, platform.keyboard, platform.clock, platform.speaker, port},
                    directory.path());
    try {
        program.run();
    } catch (const ScriptEnded&) {
    }
    return headless.keysLeft() == 0 && !shownToOperator(headless, "not ready!");
}

// The bytes of the MARSgram as a file destination gets them.
std::string printedToFile() {
    TempDirectory directory;
    DevicePrinterPort port((directory / "PRINTED.PRN").string());
    EXPECT_TRUE(printMarsgram(port));
    return directory.read("PRINTED.PRN");
}

class PrintQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(listener_.port(), 0) << "no listening socket";
        const std::string why = system_.start();
        if (!why.empty()) GTEST_SKIP() << "no print system of the test's own: " << why;
        ASSERT_EQ(system_.addQueue(Queue, "socket://127.0.0.1:" + std::to_string(listener_.port())),
                  "");
    }

    JobListener listener_;
    PrintSystem system_;
};

TEST_F(PrintQueue, RawJobsAreTheFileBytes) {
    const std::string expected = printedToFile();
    ASSERT_FALSE(expected.empty());
    DevicePrinterPort port(std::string("|lp -d ") + Queue + " -o raw");
    ASSERT_TRUE(printMarsgram(port));
    const std::vector<std::string> jobs = listener_.waitForBytes(expected.size(), JobsLimit);
    std::string received;
    for (const std::string& job : jobs)
        received += job;
    EXPECT_EQ(received, expected);
    // Each page is a job of its own, so the address page is out before the
    // operator is asked anything more.
    ASSERT_GE(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].back(), '\f');
}

} // namespace
} // namespace brevane::testing

// A test that found no print system to start is reported skipped, never
// passed.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    return failed == 0 && tests.skipped_test_count() > 0 && tests.successful_test_count() == 0
               ? 77
               : failed;
}
