// Printing to a queue of the print system through its client library: a
// cupsd of the test's own, with a driverless office printer that takes
// only PDF (the print system's own emulator, keeping what it prints) and
// a raw queue whose device is a socket on the loopback address.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "destinations/cups_printer_port.h"
#include "destinations/device_printer_port.h"
#include "emulated_printer.h"
#include "job_listener.h"
#include "platform/headless/headless_platform.h"
#include "print/printer_definition.h"
#include "print_system.h"
#include "shell/program.h"
#include "support/pdf_reader.h"
#include "support/seen_screens.h"
#include "support/standard_configuration.h"
#include "support/temp_directory.h"
#include "support/typed_marsgram.h"

namespace brevane::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto JobsLimit = 30s;
const std::string Office = "Office";

PrinterDefinition codePrinter() {
    PrinterDefinition d;
    d.letterQualityOn = "\x1bx1";
    d.letterQualityOff = "\x1bx0";
    d.resetPrinter = "\x1b@";
    d.linesFormAddress = 3;
    d.linesFormText = 4;
    d.definitionLoaded = DefinitionLoaded;
    return d;
}

// From the main menu: a TEXT MARSgram typed, reviewed and printed on the
// form, address side and text side, then no file copy.
const std::string FormPrint = typedTextMarsgram() + "0<Enter><Enter>" // out of the editor
                              + "<Enter>"                             // Computer MARSgram form
                              + "<Enter>"                             // address side first
                              + "<Enter>"                             // finished address side
                              + "<Enter>";                            // no file copy

// The run of the keys with the port as the printer; the platform keeps
// what the operator saw.
void runProgram(HeadlessPlatform& headless, PrinterPort& port, const std::string& keys) {
    TempDirectory directory;
    directory.write("MARSGRAM.DAT", standardConfigurationLine());
    directory.write("DEFPRNTR.PTR", printerDefinitionLine(codePrinter()) + "\r\n");
    const Platform platform = headless.platform();
    headless.type(keys);
    Program program({platform.display, platform.keyboard, platform.clock, platform.speaker, port},
                    directory.path());
    try {
        program.run();
    } catch (const ScriptEnded&) {
    }
}

// How wide the printer drew the first word of the document that is the
// text, in points; 0 when it is not there. At 10 characters to the inch a
// character is 7.2 points wide, unless the page was scaled to fit.
double drawnWidth(const std::string& pdf, const std::string& word) {
    TempDirectory directory;
    directory.write("JOB.PDF", pdf);
    const std::optional<std::string> boxes = pdfTool("pdftotext", "-bbox", directory / "JOB.PDF");
    const std::size_t at = boxes ? boxes->find(">" + word + "</word>") : std::string::npos;
    if (at == std::string::npos) return 0;
    const std::size_t start = boxes->rfind("<word", at);
    const auto value = [&](const char* name) {
        const std::size_t found = boxes->find(name, start);
        return std::stod(boxes->substr(found + std::strlen(name)));
    };
    return value("xMax=\"") - value("xMin=\"");
}

std::string attribute(const EmulatedPrinter::Printed& job, const std::string& name) {
    const auto found = job.attributes.find(name);
    return found != job.attributes.end() ? found->second : "(none)";
}

CupsPrinterPort cupsPort(const std::string& queue, PaperSize paper = PaperSize::Letter) {
    return {queue, paper, BREVANE_CUPS_MODULE_BUILT};
}

class CupsQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        ignoreBrokenPipes(); // as the program's start-up does
        if (const std::string why = system_.start(); !why.empty())
            GTEST_SKIP() << "no print system of the test's own: " << why;
        if (const std::string why = printer_.start(); !why.empty())
            GTEST_SKIP() << "no emulated printer: " << why;
        ASSERT_EQ(system_.addDriverlessQueue(Office, printer_.uri()), "");
    }

    // The print system's jobs of the queue not yet ended.
    std::string jobsLeft(const std::string& queue) const {
        int status = 0;
        return system_.run({"/usr/bin/lpstat", "-o", queue}, status);
    }

    void admin(const std::vector<std::string>& arguments) const {
        int status = 0;
        const std::string said = system_.run(arguments, status);
        ASSERT_EQ(status, 0) << said;
    }

    PrintSystem system_;
    EmulatedPrinter printer_;
};

TEST_F(CupsQueue, FormIsTwoPdfJobsOnA4) {
    CupsPrinterPort port = cupsPort(Office, PaperSize::A4);
    HeadlessPlatform headless;
    runProgram(headless, port, FormPrint);
    EXPECT_FALSE(shownToOperator(headless, "not ready!"));
    EXPECT_EQ(headless.keysLeft(), 0u);
    // Both sides have printed by the time the program asks no more.
    const std::vector<EmulatedPrinter::Printed> printed = printer_.waitForDocuments(2, 0ms);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(attribute(printed[0], "job-name"), "MARSgram to MARY DOE, address side");
    EXPECT_EQ(attribute(printed[1], "job-name"), "MARSgram to MARY DOE, text side");
    for (const EmulatedPrinter::Printed& job : printed) {
        EXPECT_EQ(job.document.substr(0, 5), "%PDF-");
        // A4 on a queue whose own paper is Letter, and at its real size.
        EXPECT_NE(attribute(job, "media-col").find("x-dimension=21000 y-dimension=29700"),
                  std::string::npos)
            << attribute(job, "media-col");
    }
    if (popplerMissing().empty()) {
        EXPECT_NEAR(drawnWidth(printed[0].document, "SPRINGFIELD"), 11 * 7.2, 0.5);
    }
    EXPECT_EQ(jobsLeft(Office), "");
}

TEST_F(CupsQueue, StoppedQueueCancelsJob) {
    admin({"/usr/sbin/cupsdisable", Office});
    CupsPrinterPort port = cupsPort(Office);
    HeadlessPlatform headless;
    runProgram(headless, port, FormPrint);
    EXPECT_TRUE(shownAtPause(headless, "Printer cups:Office not ready!"));
    EXPECT_TRUE(shownAtPause(headless, "printer stopped: Paused"));
    // The form is not asked to be turned over: nothing came out.
    EXPECT_FALSE(shownToOperator(headless, "Finished with address side"));
    EXPECT_EQ(jobsLeft(Office), "");
    EXPECT_EQ(port.faultReason(), "printer stopped: Paused");
}

TEST_F(CupsQueue, HeldJobWarnsAndCancels) {
    admin({"/usr/sbin/lpadmin", "-p", Office, "-o", "job-hold-until-default=indefinite"});
    CupsPrinterPort port = cupsPort(Office);
    HeadlessPlatform headless;
    runProgram(headless, port, FormPrint);
    EXPECT_TRUE(shownAtPause(headless, "job held"));
    EXPECT_FALSE(shownToOperator(headless, "Finished with address side"));
    EXPECT_EQ(jobsLeft(Office), "");
}

TEST_F(CupsQueue, EscWhileWaitingCancels) {
    // A code printer that is off: the queue keeps trying to reach it.
    ASSERT_EQ(system_.addQueue("Codes", "socket://127.0.0.1:1"), "");
    CupsPrinterPort codes = cupsPort("Codes");
    HeadlessPlatform headless;
    runProgram(headless, codes, typedTextMarsgram() + "0<Enter><Enter><Enter><Enter><Esc>");
    EXPECT_TRUE(shownToOperator(headless, "Printing MARSgram ..."));
    EXPECT_TRUE(shownAtPause(headless, "cancelled at the keyboard"));
    EXPECT_EQ(jobsLeft("Codes"), "");
}

TEST_F(CupsQueue, RawQueueGetsTheCodeBytes) {
    TempDirectory files;
    DevicePrinterPort file((files / "PRINTED.PRN").string());
    HeadlessPlatform toFile;
    runProgram(toFile, file, FormPrint);
    const std::string expected = files.read("PRINTED.PRN");
    ASSERT_FALSE(expected.empty());

    JobListener listener;
    ASSERT_EQ(system_.addQueue("Codes", "socket://127.0.0.1:" + std::to_string(listener.port())),
              "");
    CupsPrinterPort port = cupsPort("Codes");
    HeadlessPlatform headless;
    runProgram(headless, port, FormPrint);
    EXPECT_FALSE(shownToOperator(headless, "not ready!"));
    std::string received;
    for (const std::string& job : listener.waitForBytes(expected.size(), JobsLimit))
        received += job;
    EXPECT_EQ(received, expected);
}

TEST_F(CupsQueue, MissingQueueIsAFaultAtOnce) {
    CupsPrinterPort port = cupsPort("Nowhere");
    HeadlessPlatform headless;
    runProgram(headless, port, FormPrint);
    EXPECT_TRUE(shownAtPause(headless, "The print system has no printer Nowhere"));
}

// No print system answers where the client is pointed.
TEST(CupsDown, PrintSystemDownIsAFault) {
    const char* before = std::getenv("CUPS_SERVER");
    const std::string kept = before != nullptr ? before : "";
    ::setenv("CUPS_SERVER", "127.0.0.1:1", 1);
    CupsPrinterPort port = cupsPort("Office");
    HeadlessPlatform headless;
    runProgram(headless, port, FormPrint);
    if (before != nullptr)
        ::setenv("CUPS_SERVER", kept.c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
    EXPECT_TRUE(shownAtPause(headless, "Printer cups:Office not ready!"));
    EXPECT_NE(port.faultReason().find("The print system does not answer"), std::string::npos)
        << port.faultReason();
}

} // namespace
} // namespace brevane::testing
