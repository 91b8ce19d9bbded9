/*
 * Brackets a page with paper codes. On the sheet feeder endPage already loads the next sheet while
 * records follow, so beginPage loads just the first: three records send get, get, get, eject.
 */
#include "page_framing.h"

namespace brevane {

void beginPage(PrinterChannel& channel, const PageFraming& framing,
               const PrinterDefinition& definition) {
    if (framing.sheetFeederMode && framing.recordNumber == 1)
        channel.sendCode(definition.sheetFeedGetSheet);
}

void endPage(PrinterChannel& channel, const PageFraming& framing,
             const PrinterDefinition& definition) {
    if (!framing.sheetFeederMode)
        channel.formFeed();
    else if (framing.moreRecords)
        channel.sendCode(definition.sheetFeedGetSheet);
    else
        channel.sendCode(definition.sheetFeedEjectSheet);
    channel.finishPage();
}

} // namespace brevane
