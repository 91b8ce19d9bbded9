// The program's printing through a real print queue: a cupsd of the
// test's own, a queue whose device is a socket on the loopback address,
// and a listener there that keeps every job the queue sends on. The
// printer commands are the ones the README gives the operator.
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include "destinations/device_printer_port.h"
#include "destinations/printer_setting.h"
#include "job_listener.h"
#include "platform/headless/headless_platform.h"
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

// The MARSgram printed to the destination BREVANE_PRINTER would name.
bool printMarsgram(const std::string& setting) {
    const std::unique_ptr<PrinterPort> port = openPrinterPort(setting, PaperSize::Letter);
    return printMarsgram(*port);
}

// The bytes of the MARSgram as a file destination gets them.
std::string printedToFile() {
    TempDirectory directory;
    EXPECT_TRUE(printMarsgram((directory / "PRINTED.PRN").string()));
    return directory.read("PRINTED.PRN");
}

// The words of every line that holds any, page by page: the text of a
// code printer's bytes without their codes, or what pdftotext read from a
// PDF; pages are ended by form feeds in both.
using PageLines = std::vector<std::vector<std::string>>;
PageLines pageLines(std::string text, const PrinterDefinition& codes = {}) {
    for (const std::string* code :
         {&codes.letterQualityOn, &codes.letterQualityOff, &codes.resetPrinter})
        for (std::size_t at; !code->empty() && (at = text.find(*code)) != std::string::npos;)
            text.erase(at, code->size());
    PageLines pages;
    std::istringstream sheets(text);
    for (std::string page; std::getline(sheets, page, '\f');) {
        pages.emplace_back();
        std::istringstream lines(page);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string joined;
            for (std::string word; words >> word;)
                joined += (joined.empty() ? "" : " ") + word;
            if (!joined.empty()) pages.back().push_back(joined);
        }
    }
    std::erase_if(pages, [](const auto& page) { return page.empty(); });
    return pages;
}

// The text of a PDF document as poppler's pdftotext reads it, columns kept.
std::string pdfText(const std::string& pdf) {
    TempDirectory directory;
    directory.write("JOB.PDF", pdf);
    const std::string command = "pdftotext -layout " + (directory / "JOB.PDF").string() + " " +
                                (directory / "JOB.TXT").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return directory.read("JOB.TXT");
}

class PrintQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        ignoreBrokenPipes(); // as the program's start-up does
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
    ASSERT_TRUE(printMarsgram(std::string("|lp -d ") + Queue + " -o raw"));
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

TEST_F(PrintQueue, PdfPagesReadBackAsText) {
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const PageLines expected = pageLines(printedToFile(), codePrinter());
    ASSERT_EQ(expected.size(), 2u); // the address page and the text page
    ASSERT_TRUE(printMarsgram(std::string("pdf:|lp -d ") + Queue));
    // Each page is a PDF document of its own.
    const std::vector<std::string> jobs = listener_.waitForJobs(expected.size(), JobsLimit);
    ASSERT_EQ(jobs.size(), expected.size());
    PageLines received;
    for (const std::string& job : jobs) {
        EXPECT_EQ(job.substr(0, 5), "%PDF-");
        const PageLines pages = pageLines(pdfText(job));
        EXPECT_EQ(pages.size(), 1u);
        received.insert(received.end(), pages.begin(), pages.end());
    }
    EXPECT_EQ(received, expected);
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
