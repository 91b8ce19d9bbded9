/*
 * Checks what is sent to the printer around each page. beginPage and endPage frame the page's own
 * bytes according to the framing: a form feed after a page without the sheet feeder, or the
 * feeder's get and eject codes with it.
 */
#include "print/page_framing.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace brevane {
namespace {

PrinterDefinition feederCodes(std::string get, std::string eject) {
    PrinterDefinition codes;
    codes.sheetFeedGetSheet = std::move(get);
    codes.sheetFeedEjectSheet = std::move(eject);
    return codes;
}

// Pages of a pass framed as the print menu frames them, each page's own
// bytes being its record number.
std::string pass(const PrinterDefinition& codes, bool sheetFeeder, int records) {
    HeadlessPlatform printer;
    PrinterChannel channel(printer);
    PageFraming framing{.sheetFeederMode = sheetFeeder};
    for (int record = 1; record <= records; ++record) {
        framing.recordNumber = record;
        // False only for the last record, which makes endPage eject there: three records give
        // G1G2G3E, with a single E.
        framing.moreRecords = record < records;
        beginPage(channel, framing, codes);
        channel.send(std::to_string(record));
        endPage(channel, framing, codes);
    }
    return printer.printed();
}

TEST(PageFraming, PaperMovesAsTheRunAsks) {
    struct Case {
        const char* name;
        PrinterDefinition codes;
        bool sheetFeeder;
        int records;
        std::string expected;
    };
    // The literals are split after a hex escape because it would otherwise swallow a following
    // digit, as in \x0c before 2.
    const Case cases[] = {
        {"single pages end with a form feed and send no feeder code", feederCodes("G", "E"), false,
         2,
         "1\x0c"
         "2\x0c"},
        {"three records through the sheet feeder", feederCodes("G", "E"), true, 3, "G1G2G3E"},
        {"two-byte feeder codes", feederCodes("\x1b\x19", "\x1bR"), true, 2,
         "\x1b\x19"
         "1\x1b\x19"
         "2\x1bR"},
        {"empty feeder codes print the pages back to back", feederCodes("", ""), true, 3, "123"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(pass(test.codes, test.sheetFeeder, test.records), test.expected);
    }
}

TEST(PageFraming, PageSentWhenItEnds) {
    HeadlessPlatform printer;
    PrinterChannel channel(printer);
    // The default framing has no sheet feeder, so the page ends with a form feed.
    const PageFraming single;
    channel.send("PAGE");
    // The channel holds the bytes back; endPage is what passes them on, together with the form
    // feed.
    EXPECT_EQ(printer.printed(), "");
    endPage(channel, single, PrinterDefinition{});
    EXPECT_EQ(printer.printed(), "PAGE\x0c");
}

} // namespace
} // namespace brevane
