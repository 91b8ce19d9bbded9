#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "paper/paper_printer.h"
#include "platform/headless/headless_platform.h"
#include "print/address_side.h"
#include "print/printed_page_fixture.h"
#include "print/printer_channel.h"
#include "print/text_side.h"
#include "support/code_printer.h"

namespace brevane {
namespace {

// A destination that draws the pages itself: it takes the codes by the
// roles the channel tells and every other byte as text.
class DrawnPages : public PrinterPort {
  public:
    bool send(const std::string& bytes) override {
        printer_.feed(bytes, codes_);
        codes_.clear();
        return true;
    }
    void code(const CodePlace& place) override { codes_.push_back(place); }
    bool endJob() override {
        printer_.feed({}, codes_);
        codes_.clear();
        printer_.endJob();
        return true;
    }
    std::string destination() const override { return "pdf:drawn"; }
    PrinterInput input() const override { return PrinterInput::PdfForEachJob; }
    std::vector<PrintedPage> pages() { return printer_.takePages(); }

  private:
    PaperPrinter printer_;
    std::vector<CodePlace> codes_;
};

// One job of every kind of page: the plain-paper pages, fed by form feeds,
// then two text sides through the sheet feeder.
void printJob(PrinterChannel& channel, testing::PrintedPageCase page) {
    page.framing = {};
    printPlainAddressPage(channel, page.sources());
    printPlainTextPage(channel, page.sources());
    for (const PageFraming framing : {PageFraming{true, 1, true}, PageFraming{true, 2, false}}) {
        page.framing = framing;
        printFormTextSide(channel, page.sources());
    }
    channel.sendFinalCode(PrinterRole::Reset, page.definition.resetPrinter);
    channel.endJob();
}

// A printer whose codes never stand in text, each as long as the
// definition's code for its role (one byte where the definition has
// none), so that the channel counts the same columns for both.
PrinterDefinition escapeCodesLike(const PrinterDefinition& definition) {
    PrinterDefinition escapes = definition;
    for (std::size_t role = 0; role < PrinterRoleCount; ++role) {
        std::string& code = escapes.*PrinterCodeFields[role];
        const auto tag = static_cast<char>(role + 1);
        code = code.size() <= 1 ? std::string(1, static_cast<char>(14 + role))
                                : "\x1b" + std::string(code.size() - 1, tag);
    }
    return escapes;
}

std::string lineText(const PrintedPage& page, int line) {
    std::string text;
    for (char32_t c : page.text(line))
        text += c == PrintedCell::Covered ? '_' : static_cast<char>(c);
    return text;
}

// The pages a destination that draws them makes of a job, for printer
// definitions whose codes are letters or the start of words, or that have
// no codes at all, are the pages a code printer prints from that job on a
// printer with codes that are no text: the same characters in the same
// places, in the same print modes, on as many sheets.
TEST(CodesByRole, AsACodePrinterPrints) {
    struct Case {
        const char* name;
        void (*codes)(PrinterDefinition&);
    };
    const Case cases[] = {
        {"enlarged print by V and v",
         [](PrinterDefinition& d) {
             d.horEnlargedOn = "V";
             d.horEnlargedOff = "v";
         }},
        {"italics by I and i",
         [](PrinterDefinition& d) {
             d.italicsOn = "I";
             d.italicsOff = "i";
         }},
        {"codes that start words",
         [](PrinterDefinition& d) {
             d.underlineOn = "DEP";
             d.underlineOff = "MES";
             d.letterQualityOn = "THE";
             d.vertEnlargedOn = "MAR";
             d.sheetFeedGetSheet = "SGT";
             d.resetPrinter = "ARR";
         }},
        {"no codes at all",
         [](PrinterDefinition& d) {
             for (PrinterCodeField field : PrinterCodeFields)
                 d.*field = "";
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        testing::PrintedPageCase page = testing::fullCase();
        page.marsgram.addressLine2 = "APT\t5B";
        test.codes(page.definition);
        DrawnPages drawn;
        PrinterChannel drawing(drawn);
        printJob(drawing, page);
        const std::vector<PrintedPage> pages = drawn.pages();

        testing::PrintedPageCase reference = page;
        reference.definition = escapeCodesLike(page.definition);
        HeadlessPlatform codePrinter;
        PrinterChannel printing(codePrinter);
        printJob(printing, reference);
        const std::vector<PrintedPage> printed =
            testing::codePrinterPages(reference.definition, codePrinter.printed());

        ASSERT_EQ(pages.size(), 4u);
        ASSERT_EQ(pages.size(), printed.size());
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (int line = 1; line <= PrintedPage::LineCount; ++line) {
                EXPECT_EQ(lineText(pages[p], line), lineText(printed[p], line))
                    << "page " << p + 1 << " line " << line;
                for (int column = 1; column <= PrintedPage::ColumnCount; ++column)
                    ASSERT_EQ(pages[p].cell(line, column).face, printed[p].cell(line, column).face)
                        << "page " << p + 1 << " line " << line << " column " << column;
            }
        // The tab goes to the next tab stop: from "APT" in columns 30-32
        // of the address page to column 41, from columns 6-8 of the text
        // page to column 17.
        const auto hasLine = [](const PrintedPage& on, const std::string& start) {
            for (int line = 1; line <= PrintedPage::LineCount; ++line)
                if (lineText(on, line).starts_with(start)) return true;
            return false;
        };
        EXPECT_TRUE(hasLine(pages[0], std::string(29, ' ') + "APT        5B"));
        EXPECT_TRUE(hasLine(pages[1], "     APT        5B   "));
    }
}

} // namespace
} // namespace brevane
