// Printing to a queue of the print system through its client library: a
// cupsd of the test's own, with a driverless office printer that takes
// only PDF (the print system's own emulator, keeping what it prints) and
// a raw queue whose device is a socket on the loopback address.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/wait.h>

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

// The program's answer to the command line: its status, and what it wrote
// to its output and its error output.
struct Answer {
    int status = -1;
    std::string out;
    std::string errors;
};

Answer runBrevane(const std::string& arguments) {
    TempDirectory directory;
    const std::string command = std::string(BREVANE_PROGRAM) + " " + arguments + " >" +
                                (directory / "out").string() + " 2>" +
                                (directory / "errors").string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, directory.read("out"),
            directory.read("errors")};
}

// The words of each line, blanks between them taken as one.
std::vector<std::string> wordsOfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string joined;
        for (std::string word; words >> word;)
            joined += (joined.empty() ? "" : " ") + word;
        lines.push_back(joined);
    }
    return lines;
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

TEST_F(CupsQueue, PrintersListsEachQueue) {
    JobListener listener;
    ASSERT_EQ(system_.addQueue("Codes", "socket://127.0.0.1:" + std::to_string(listener.port())),
              "");
    admin({"/usr/sbin/cupsdisable", "Codes"});
    admin({"/usr/sbin/lpadmin", "-d", Office});
    const Answer answer = runBrevane("--printers");
    EXPECT_EQ(answer.status, 0) << answer.errors;
    EXPECT_EQ(answer.errors, "");
    const std::vector<std::string> expected = {
        "Printer Default State Takes Paper BREVANE_PRINTER",
        "Codes stopped printer codes - cups:Codes",
        "Office yes idle PDF Letter cups:Office",
    };
    EXPECT_EQ(wordsOfLines(answer.out), expected) << answer.out;
}

// The print system's clients pointed at an address for as long as the
// object lives.
class ServerSetting {
  public:
    explicit ServerSetting(const char* server) {
        if (const char* before = std::getenv("CUPS_SERVER")) before_ = before;
        ::setenv("CUPS_SERVER", server, 1);
    }
    ~ServerSetting() {
        if (before_)
            ::setenv("CUPS_SERVER", before_->c_str(), 1);
        else
            ::unsetenv("CUPS_SERVER");
    }
    ServerSetting(const ServerSetting&) = delete;
    ServerSetting& operator=(const ServerSetting&) = delete;

  private:
    std::optional<std::string> before_;
};

// No print system answers where the client is pointed.
TEST(CupsDown, PrintSystemDownIsAFault) {
    const ServerSetting down("127.0.0.1:1");
    CupsPrinterPort port = cupsPort("Office");
    HeadlessPlatform headless;
    runProgram(headless, port, FormPrint);
    EXPECT_TRUE(shownAtPause(headless, "Printer cups:Office not ready!"));
    EXPECT_NE(port.faultReason().find("The print system does not answer"), std::string::npos)
        << port.faultReason();
}

TEST(CupsDown, PrintersNeedAPrintSystem) {
    const ServerSetting down("127.0.0.1:1");
    const Answer answer = runBrevane("--printers");
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.out, "");
    EXPECT_NE(answer.errors.find("brevane: no print system to ask: "), std::string::npos)
        << answer.errors;
}

} // namespace
} // namespace brevane::testing
