#include <gtest/gtest.h>
#include <sstream>

#include "print/print_menu_fixture.h"
#include "support/pdf_reader.h"

namespace brevane {
namespace {

using testing::MarkerPrinterFile;
using testing::ProgramRun;
using testing::toPrintMenu;

// What one printed page must show: a text of its own, and whether it is a
// text side (the address side has no message text).
struct ExpectedPage {
    std::string shows;
    bool textSide;
};

// The print runs of the print menu on a printer that takes PDF: one
// document for the job, a page for every page the code printer would
// print, and none of the codes' bytes on them.
TEST(PdfPrintRuns, PagesOfEachRun) {
    if (const std::string missing = testing::popplerMissing(); !missing.empty())
        GTEST_SKIP() << missing;
    const ExpectedPage address{"MARY DOE", false};
    const auto text = [](const std::string& sender) { return ExpectedPage{sender, true}; };
    std::string appendThree;
    for (const char* sender : {"SGT ONE", "SGT TWO", "SGT THREE"})
        // Special Options (remembered after the first), Append.
        appendThree +=
            toPrintMenu(sender) + (appendThree.empty() ? "<Up><Enter>" : "<Enter>") + "<Enter>";
    const struct {
        const char* name;
        std::string keys;
        std::vector<ExpectedPage> pages;
    } cases[] = {
        {"form and a file copy",
         toPrintMenu() + "<Enter><Enter><Enter><Up><Enter><Enter><Down><Enter>",
         {address, text("SGT JOHN DOE"), text("SGT JOHN DOE")}},
        {"plain paper",
         toPrintMenu() + "<Down><Enter><Enter><Enter>",
         {address, text("SGT JOHN DOE")}},
        {"print file through the sheet feeder, with copies",
         appendThree + "<Down><Down><Enter><Down><Enter><Down><Enter><Enter><Enter><Up><Enter>"
                       "<Enter>",
         {address, address, address, text("SGT ONE"), text("SGT TWO"), text("SGT THREE"),
          text("SGT ONE"), text("SGT TWO"), text("SGT THREE")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        run.directory().write("DEFPRNTR.PTR", MarkerPrinterFile);
        run.platform().setPrinterInput(PrinterInput::PdfForEachJob);
        run.run(c.keys);
        run.directory().write("printed.pdf", run.platform().printed());
        const std::string shown =
            testing::pdfTool("pdftotext", "-layout", run.directory() / "printed.pdf")
                .value_or("no PDF");
        EXPECT_EQ(shown.find('<'), std::string::npos) << shown;
        std::vector<std::string> pages;
        std::istringstream in(shown);
        for (std::string page; std::getline(in, page, '\f');)
            if (!page.empty()) pages.push_back(page);
        ASSERT_EQ(pages.size(), c.pages.size()) << shown;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NE(pages[i].find(c.pages[i].shows), std::string::npos) << pages[i];
            EXPECT_EQ(pages[i].find("MESSAGE TEXT:") != std::string::npos, c.pages[i].textSide);
        }
        EXPECT_EQ(run.platform().printJobs(), 1);
    }
}

} // namespace
} // namespace brevane
