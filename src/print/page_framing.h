#pragma once
#include "printer_channel.h"
#include "printer_definition.h"

namespace brevane {

// How the paper moves between pages. The print menu sets it for each run:
// single MARSgrams end every page with a form feed; a run through the print
// file with the sheet feeder loads and ejects sheets instead.
struct PageFraming {
    bool sheetFeederMode = false;
    // The 1-based number of the print-file record being printed in this
    // pass; 0 when the print file has just been opened.
    int recordNumber = 0;
    // Whether the print file holds further records after this one.
    bool moreRecords = false;
};

// In sheet-feeder mode the first record of a pass loads a sheet; otherwise
// nothing is sent.
void beginPage(PrinterChannel& channel, const PageFraming& framing,
               const PrinterDefinition& definition);
// A form feed for a single MARSgram; on the sheet feeder the next sheet
// while records follow, and the eject after the last. The page is then
// handed to the printer.
void endPage(PrinterChannel& channel, const PageFraming& framing,
             const PrinterDefinition& definition);

} // namespace brevane
