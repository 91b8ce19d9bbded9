#pragma once
#include <string>
#include <string_view>

#include "page_sources.h"
#include "printer_channel.h"

namespace brevane {

// The day and month-year of a 14-character date-time group
// ("271530Z JAN 91" gives "27 JAN 91"); empty for any other length.
std::string dateSent(std::string_view dateTimeGroup);

// The columns the italic codes take on a line: the printer channel counts
// them, the paper does not, so tabs after them move by this much.
int codeShift(const PrinterDefinition& definition);

// The text side of the MARSgram form, moved down by linesFormText feeds.
void printFormTextSide(PrinterChannel& channel, const PageSources& sources);

// The plain-paper text page: its own heading (enlarged when the printer
// has the code) and the notice about the radio system above the body.
void printPlainTextPage(PrinterChannel& channel, const PageSources& sources);

} // namespace brevane
