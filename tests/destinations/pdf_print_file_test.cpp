#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "destinations/printer_setting.h"
#include "print/print_menu_fixture.h"
#include "saved/saved_record.h"
#include "support/file_size_limit.h"
#include "support/pdf_reader.h"

namespace brevane {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;

// From the main menu through the sheet feeder on the form: set up, text
// side next, no file copy, then Enter (Yes) to "Delete MARSGRAM.LIS?"
// when it is asked.
const std::string SheetFeederRun = "<Down><Down><Enter><Down><Enter>" // Special PRINT Menu
                                   "<Down><Enter>"                    // the form, sheet feeder
                                   "<Enter><Enter><Enter><Enter>";

// The port of a BREVANE_PRINTER value, noting how many times the program
// had waited for a key when the job ended, and what the file held then.
class JobEndNoted : public PrinterPort {
  public:
    JobEndNoted(const std::string& setting, fs::path file)
        : port_(openPrinterPort(setting, PaperSize::Letter)), file_(std::move(file)) {}
    void watch(const HeadlessPlatform& headless) { headless_ = &headless; }
    bool send(const std::string& bytes) override { return port_->send(bytes); }
    bool endPage() override { return port_->endPage(); }
    bool endJob() override {
        const bool printed = port_->endJob();
        waitsAtEnd = headless_->screensAtKeyWaits().size();
        if (fs::exists(file_)) infoAtEnd = testing::pdfTool("pdfinfo", "", file_).value_or("");
        return printed;
    }
    std::string destination() const override { return port_->destination(); }
    std::string faultReason() const override { return port_->faultReason(); }
    PrinterInput input() const override { return port_->input(); }
    std::size_t waitsAtEnd = 0;
    std::string infoAtEnd;

  private:
    std::unique_ptr<PrinterPort> port_;
    const HeadlessPlatform* headless_ = nullptr;
    fs::path file_;
};

std::string twoRecords() {
    Marsgram m;
    std::string file;
    for (const char* sender : {"SGT ONE", "SGT TWO"}) {
        m.sender = sender;
        file += savedRecordLine(m) + "\r\n";
    }
    return file;
}

// The first wait for a key whose screen held the text; the number of
// waits when none did.
std::size_t firstWaitWith(const HeadlessPlatform& headless, const std::string& text) {
    const auto& screens = headless.screensAtKeyWaits();
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screenHolds(screens[i], text)) return i;
    return screens.size();
}

// A file that can be written: the question comes once the job has ended
// and the document of all six pages is whole in the file.
TEST(PdfPrintFile, QuestionAfterWholeFile) {
    if (const std::string missing = testing::popplerMissing(); !missing.empty())
        GTEST_SKIP() << missing;
    testing::TempDirectory out;
    JobEndNoted port("pdf:" + (out / "run.pdf").string(), out / "run.pdf");
    ProgramRun run(testing::standardConfigurationLine(), port);
    port.watch(run.platform());
    run.directory().write("MARSGRAM.LIS", twoRecords());
    run.run(SheetFeederRun);
    EXPECT_NE(port.infoAtEnd.find("Pages:           4\n"), std::string::npos) << port.infoAtEnd;
    EXPECT_GE(firstWaitWith(run.platform(), "[ Delete MARSGRAM.LIS? ]"), port.waitsAtEnd);
    EXPECT_TRUE(run.sawText("[ Delete MARSGRAM.LIS? ]"));
    EXPECT_FALSE(fs::exists(run.directory() / "MARSGRAM.LIS"));
}

// A document that cannot be written is a printer fault with its reason,
// the delete question is not asked, and the print file stays as it was.
TEST(PdfPrintFile, FaultKeepsPrintFile) {
    testing::TempDirectory out;
    struct Case {
        const char* name;
        fs::path file;
        std::string reason;
        rlim_t sizeLimit; // 0 for none
    };
    const Case cases[] = {
        {"a missing folder", out / "missing" / "run.pdf", "No such file or directory", 0},
        {"a file-size limit", out / "run.pdf", "File too large", 1500},
        {"a read-only folder", out / "read-only" / "run.pdf", "Permission denied", 0},
    };
    fs::create_directory(out / "read-only");
    ::chmod((out / "read-only").c_str(), 0555);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.reason == "Permission denied" && ::geteuid() == 0) {
            // Said as a note, not as a skip: ctest would take a skip line for
            // the whole test, whose other rows did run.
            std::cout << "Note: the row " << test.name
                      << " is left out: root writes into a read-only folder (the end-to-end "
                         "run mounts a read-only file system instead)\n";
            continue;
        }
        JobEndNoted port("pdf:" + test.file.string(), test.file);
        ProgramRun run(testing::standardConfigurationLine(), port);
        port.watch(run.platform());
        run.directory().write("MARSGRAM.LIS", twoRecords());
        {
            std::optional<testing::FileSizeLimit> limit;
            if (test.sizeLimit > 0) limit.emplace(test.sizeLimit);
            run.run(SheetFeederRun);
        }
        EXPECT_TRUE(testing::shownToOperator(run.platform(), "Printer pdf:"));
        EXPECT_TRUE(testing::shownToOperator(run.platform(), test.reason));
        EXPECT_FALSE(run.sawText("[ Delete MARSGRAM.LIS? ]"));
        EXPECT_EQ(run.directory().read("MARSGRAM.LIS"), twoRecords());
        EXPECT_FALSE(fs::exists(test.file));
    }
}

} // namespace
} // namespace brevane
