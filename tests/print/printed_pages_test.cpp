/*
 * Prints form and plain pages for the two fixture cases through a channel to a headless printer
 * and checks the resulting bytes. Four tests compare whole pages with golden files; the rest check
 * label columns, sheet-feeder codes, the station sign and the date sent. Each page gets a printer
 * and channel of its own, so no column count or fault carries over to the next.
 */
#include <gtest/gtest.h>

#include "files/text_file.h"
#include "print/address_side.h"
#include "print/text_side.h"
#include "printed_page_fixture.h"
#include "support/golden_bytes.h"
#include "text/text_positions.h"

namespace brevane {
namespace {

using testing::fullCase;
using testing::plainCase;
using testing::printed;

// Each golden file holds the page of both cases, the full one first.
template <class Layout> std::string bothCases(Layout layout) {
    return printed(fullCase(), layout) + printed(plainCase(), layout);
}

TEST(PrintedPages, FormAddressSide) {
    testing::expectBytesMatchGolden("form_address_side.prn", bothCases(printFormAddressSide));
}

TEST(PrintedPages, PlainAddressPage) {
    testing::expectBytesMatchGolden("plain_address_page.prn", bothCases(printPlainAddressPage));
}

TEST(PrintedPages, FormTextSide) {
    testing::expectBytesMatchGolden("form_text_side.prn", bothCases(printFormTextSide));
}

TEST(PrintedPages, PlainTextPage) {
    testing::expectBytesMatchGolden("plain_text_page.prn", bothCases(printPlainTextPage));
}

// The line of the printed bytes that holds the text, as the paper shows
// it: without the printer's codes.
std::string paperLine(const std::string& bytes, std::string_view holding,
                      const PrinterDefinition& codes) {
    // Codes are erased before the search, since one standing inside a label would hide it and one
    // before it would shift its column. Empty codes are skipped: find would match them at once and
    // erase nothing, so the loop would never end.
    for (const std::string& line : files::splitLines(bytes)) {
        std::string paper = line;
        for (PrinterCodeField code : PrinterCodeFields)
            for (std::size_t at;
                 !(codes.*code).empty() && (at = paper.find(codes.*code)) != std::string::npos;)
                paper.erase(at, (codes.*code).size());
        if (paper.find(holding) != std::string::npos) return paper;
    }
    // An empty line cannot hold a label at column 40, so a missing label fails the check too.
    return "";
}

TEST(PrintedPages, LabelsInColumn40) {
    for (const auto& test : {fullCase(), plainCase()}) {
        SCOPED_TRACE(test.config.stationCall);
        const std::string bytes = printed(test, printFormTextSide);
        for (std::string_view label : {"PRECEDENCE: ROUTINE", "STATION OF ORIGIN: ", "TOR: ",
                                       "DATE-TIME GROUP: ", "MESSAGE IDENTIFICATION:"})
            EXPECT_EQ(text::instr(paperLine(bytes, label, test.definition), label), 40) << label;
    }
}

TEST(PrintedPages, SheetFeederAddressSides) {
    // Two records of a sheet-feeder pass: the first sheet is loaded before
    // the first page, the next after it, and the last is ejected.
    testing::PrintedPageCase first = fullCase();
    // The sheet loaded at the end of page 1 is the one page 2 prints on, so page 2 must not begin
    // with a load code of its own.
    first.framing = {.sheetFeederMode = true, .recordNumber = 1, .moreRecords = true};
    testing::PrintedPageCase second = fullCase();
    second.framing = {.sheetFeederMode = true, .recordNumber = 2, .moreRecords = false};
    const std::string page1 = printed(first, printFormAddressSide);
    const std::string page2 = printed(second, printFormAddressSide);
    const PrinterDefinition& codes = first.definition;
    EXPECT_TRUE(
        page1.starts_with(codes.sheetFeedGetSheet + codes.letterQualityOn + "\n\n\n\n\r\n"));
    EXPECT_TRUE(page1.ends_with("\r\n" + codes.sheetFeedGetSheet));
    EXPECT_TRUE(page2.starts_with(codes.letterQualityOn + "\n\n\n\n\r\n"));
    EXPECT_TRUE(page2.ends_with("\r\n" + codes.sheetFeedEjectSheet));
    // The feeder codes alone move the paper here; a form feed as well would break that.
    EXPECT_EQ((page1 + page2).find('\x0c'), std::string::npos);
}

TEST(PrintedPages, StationSignAndDateSent) {
    struct Case {
        const char* call;
        const char* sign;
    };
    // NNN0 is dropped and the state added. A short call such as AB stays whole, and an empty one
    // leaves just the dash and state.
    for (const Case& test : {Case{"NNN0ABCD", "ABCD-CA"}, Case{"NNN0XYZ", "XYZ-CA"},
                             Case{"AB", "AB-CA"}, Case{"", "-CA"}})
        EXPECT_EQ(stationSign(test.call, "CA"), test.sign) << test.call;
    EXPECT_EQ(dateSent("271530Z JAN 91"), "27 JAN 91");
    // Only the 14-character group gives a date; with 13 or 15 characters the result is empty.
    EXPECT_EQ(dateSent("271530Z JAN 9"), "");
    EXPECT_EQ(dateSent("271530Z JAN 911"), "");
}

} // namespace
} // namespace brevane
