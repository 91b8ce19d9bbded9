/*
 * Moves the paper around a page; on the sheet feeder the GetSheet that ends one record's page also
 * loads the next record's sheet, so beginPage asks for one only at record 1.
 */
#include "page_framing.h"

#include "page_lines.h"

namespace brevane {

void beginPage(PrinterChannel& channel, const PageFraming& framing,
               const PrinterDefinition& definition) {
    if (framing.sheetFeederMode && framing.recordNumber == 1)
        sendCode(channel, definition, PrinterRole::GetSheet);
}

void endPage(PrinterChannel& channel, const PageFraming& framing,
             const PrinterDefinition& definition) {
    if (!framing.sheetFeederMode)
        channel.formFeed();
    else if (framing.moreRecords)
        sendCode(channel, definition, PrinterRole::GetSheet);
    else
        sendCode(channel, definition, PrinterRole::EjectSheet);
    channel.finishPage();
}

} // namespace brevane
