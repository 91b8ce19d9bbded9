/*
 * Prints real pages through the program's printer path into temporary files and shell commands,
 * then reads the resulting PDFs back with the poppler tools. Printer codes go through a channel
 * into the page drawing, which hands PDF to the port that the setting names. A file destination is
 * checked once endJob() has returned, a command destination already between pages, and a failing
 * one through the channel's fault state. The last test prints nothing and checks how setting and
 * paper names are understood.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "destinations/device_printer_port.h"
#include "destinations/printer_setting.h"
#include "print/address_side.h"
#include "print/pdf_printer_port.h"
#include "print/printed_page_fixture.h"
#include "print/printer_channel.h"
#include "print/text_side.h"
#include "support/pdf_reader.h"
#include "support/temp_directory.h"

namespace brevane {
namespace {

namespace fs = std::filesystem;

using testing::readBytes;

// The program's printer path for a BREVANE_PRINTER value: the port it
// names, the page drawing before it, and the channel.
struct PdfPrinter {
    explicit PdfPrinter(const std::string& setting, PaperSize paper = PaperSize::Letter)
        : port(openPrinterPort(setting, paper)), pages(*port), channel(pages) {}
    // Members are constructed in this order, and pages is built from *port and channel from pages;
    // reordering them would pass on an object that does not exist yet.
    std::unique_ptr<PrinterPort> port;
    PdfPrinterPort pages;
    PrinterChannel channel;
};

class PdfPrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A command such as "exit 3" ends without reading its input, and writing to its closed
        // pipe would otherwise end the whole test process with SIGPIPE.
        ignoreBrokenPipes(); // as the program's start-up does
        // A skip in SetUp() keeps the test body from running, so the tests can rely on the tools
        // being there.
        if (const std::string missing = testing::popplerMissing(); !missing.empty())
            GTEST_SKIP() << missing;
    }
    // Gives the "Pages:" line of pdfinfo with its padding, which is why the expected strings hold
    // a run of spaces. Without such a line the whole output comes back, so a failed comparison
    // shows what was read instead.
    std::string pageCount(const fs::path& file) {
        const std::string info = testing::pdfTool("pdfinfo", "", file).value_or("no PDF");
        const auto at = info.find("Pages:");
        return at == std::string::npos ? info : info.substr(at, info.find('\n', at) - at);
    }
    std::string text(const fs::path& file) {
        return testing::pdfTool("pdftotext", "-layout", file).value_or("no PDF");
    }
    testing::TempDirectory directory_;
    const testing::PrintedPageCase page_ = testing::fullCase();
};

// One job, one document of all its pages, there only once the job is
// over, with nothing else left beside it; the next job replaces it.
TEST_F(PdfPrinterTest, FileWholeAtJobEnd) {
    const fs::path file = directory_ / "job.pdf";
    PdfPrinter printer("pdf:" + file.string());
    printPlainAddressPage(printer.channel, page_.sources());
    printPlainTextPage(printer.channel, page_.sources());
    EXPECT_FALSE(fs::exists(file));
    // Sent before the job ends, so the count of 2 below also shows that the reset adds no page.
    printer.channel.sendCode(PrinterRole::Reset, page_.definition.resetPrinter);
    ASSERT_TRUE(printer.channel.endJob());
    EXPECT_EQ(directory_.names(), std::vector<std::string>{"job.pdf"});
    EXPECT_EQ(pageCount(file), "Pages:           2");
    EXPECT_NE(text(file).find("DEPARTMENT OF THE NAVY"), std::string::npos);
    EXPECT_NE(text(file).find("MESSAGE TEXT:"), std::string::npos);

    // A second job through the same printer: one page without the text side shows that nothing of
    // the first job was carried over.
    printFormAddressSide(printer.channel, page_.sources());
    ASSERT_TRUE(printer.channel.endJob());
    EXPECT_EQ(pageCount(file), "Pages:           1");
    EXPECT_EQ(text(file).find("MESSAGE TEXT:"), std::string::npos);
}

// Printing to a symbolic link must replace what its target holds. A plain rename onto the given
// path would turn the link into a regular file, and a newly made file would not have the target's
// mode.
TEST_F(PdfPrinterTest, FileLinkAndMode) {
    const fs::path target = directory_ / "target.pdf";
    testing::writeBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    fs::create_symlink(target, directory_ / "link.pdf");
    PdfPrinter printer("pdf:" + (directory_ / "link.pdf").string());
    printFormAddressSide(printer.channel, page_.sources());
    ASSERT_TRUE(printer.channel.endJob());
    EXPECT_TRUE(fs::is_symlink(directory_ / "link.pdf"));
    EXPECT_EQ(pageCount(target), "Pages:           1");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
}

// Each page is one run of the command, as a PDF of its own, handed over
// before the program asks the operator to turn the form; the reset after
// the last page makes no page.
TEST_F(PdfPrinterTest, CommandRunForEachPage) {
    const fs::path pages = directory_ / "pages";
    fs::create_directory(pages);
    // mktemp puts a unique name in place of the X's, so each run of the command leaves its own
    // file and counting files counts runs.
    PdfPrinter printer("pdf:|cat > \"$(mktemp -p '" + pages.string() + "' page.XXXXXX)\"");
    printFormAddressSide(printer.channel, page_.sources());
    // Looked at before the second page and before endJob(), so the one file found proves that the
    // first page was handed over on its own.
    std::vector<fs::path> runs{fs::directory_iterator(pages), fs::directory_iterator()};
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(pageCount(runs[0]), "Pages:           1");
    EXPECT_NE(text(runs[0]).find("ALEXANDERSON"), std::string::npos);
    printFormTextSide(printer.channel, page_.sources());
    printer.channel.sendCode(PrinterRole::Reset, page_.definition.resetPrinter);
    ASSERT_TRUE(printer.channel.endJob());
    runs.assign(fs::directory_iterator(pages), fs::directory_iterator());
    ASSERT_EQ(runs.size(), 2u);
    // Directory order is unspecified, so both files are checked alike rather than taken as first
    // and second page.
    for (const fs::path& run : runs)
        EXPECT_EQ(pageCount(run), "Pages:           1") << run;
}

// A destination that fails is the printer fault of any printer, named as
// the operator set it, and a file destination is left as it was.
TEST_F(PdfPrinterTest, FaultsAsAnyPrinter) {
    const fs::path kept = directory_ / "kept.pdf";
    testing::writeBytes(kept, "the last good job");
    const std::string missing = (directory_ / "no-such-directory" / "job.pdf").string();
    struct Case {
        std::string setting;
        bool atFirstPage;   // the first page handed over fails
        std::string reason; // as the code printer's destinations give it
    };
    // The command that ends in echo exits with status 0, so its words on standard error alone make
    // the fault; "exit 3" prints nothing, and its status becomes the reason.
    const Case cases[] = {
        {"pdf:" + missing, true, "No such file or directory"},
        {"pdf:", true, "No PDF file named"},
        {"pdf:|exit 3", true, "The printer command ended with status 3"},
        {"pdf:|cat > /dev/null; echo 'lp: The printer or class does not exist.' >&2", true,
         "lp: The printer or class does not exist."},
        {"pdf:|", true, "No printer command given"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.setting);
        PdfPrinter printer(test.setting);
        printFormAddressSide(printer.channel, page_.sources());
        EXPECT_EQ(printer.channel.faulted(), test.atFirstPage);
        // Printing goes on after the fault: neither the second page nor the end of the job may
        // clear it or change the reason.
        printFormTextSide(printer.channel, page_.sources());
        EXPECT_FALSE(printer.channel.endJob());
        EXPECT_EQ(printer.channel.faultReason(), test.reason);
        EXPECT_EQ(printer.channel.destination(), test.setting);
    }
    // Checked once for all cases together: no failed job has left a partial document or created
    // the missing folder.
    EXPECT_EQ(directory_.names(), std::vector<std::string>{"kept.pdf"});
    EXPECT_EQ(readBytes(kept), "the last good job");
}

TEST(PrinterSetting, NamesPortAndPaper) {
    struct Case {
        std::string setting;
        PrinterInput input;
        std::string destination;
    };
    // The prefix counts in either case but is reported in lower case, so "PDF:out.pdf" comes back
    // as "pdf:out.pdf". Without its colon, "pdf" is an ordinary destination for printer bytes. A
    // "|" after the prefix changes the input from one PDF a job to one a page.
    const Case cases[] = {
        {"", PrinterInput::PrinterBytes, "LPT1.PRN"},
        {"/dev/lp0", PrinterInput::PrinterBytes, "/dev/lp0"},
        {"|lp -o raw", PrinterInput::PrinterBytes, "|lp -o raw"},
        {"pdf:out.pdf", PrinterInput::PdfForEachJob, "pdf:out.pdf"},
        {"PDF:out.pdf", PrinterInput::PdfForEachJob, "pdf:out.pdf"},
        {"pdf:|lp -d Office", PrinterInput::PdfForEachPage, "pdf:|lp -d Office"},
        {"pdf", PrinterInput::PrinterBytes, "pdf"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.setting);
        const auto port = openPrinterPort(test.setting, PaperSize::A4);
        EXPECT_EQ(port->input(), test.input);
        EXPECT_EQ(port->destination(), test.destination);
    }
    EXPECT_EQ(openPrinterPort("pdf:x.pdf", PaperSize::A4)->paperSize(), PaperSize::A4);
    // Null is what getenv gives for an unset variable; it ends at Letter, as does a size that is
    // not known, such as A5 below.
    EXPECT_EQ(paperSizeFrom(nullptr), PaperSize::Letter);
    EXPECT_EQ(paperSizeFrom("A4"), PaperSize::A4);
    EXPECT_EQ(paperSizeFrom("a4"), PaperSize::A4);
    EXPECT_EQ(paperSizeFrom("letter"), PaperSize::Letter);
    EXPECT_EQ(paperSizeFrom("A5"), PaperSize::Letter);
}

} // namespace
} // namespace brevane
