#pragma once
#include <string>
#include <string_view>

#include "page_sources.h"
#include "printer_channel.h"

namespace brevane {

// The station sign of the address side: the last 4 characters of an
// 8-character station call, otherwise its last 3, then "-" and the state.
std::string stationSign(std::string_view stationCall, std::string_view operatorState);

// The address side of the MARSgram form: the station sign and the
// addressee, placed by linesFormAddress line feeds, in letter quality.
void printFormAddressSide(PrinterChannel& channel, const PageSources& sources);

// The plain-paper address page: the return address under "DEPARTMENT OF
// THE NAVY", the station sign and the addressee between two mark lines.
void printPlainAddressPage(PrinterChannel& channel, const PageSources& sources);

} // namespace brevane
