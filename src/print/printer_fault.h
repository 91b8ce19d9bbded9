#pragma once
#include <string>
#include <string_view>

#include "screen/message_windows.h"

namespace brevane {

// The warning for a print job that the printer refused, naming where the
// bytes were to go; a long destination is cut so the warning fits the
// screen.
std::string printerFaultText(std::string_view destination);

// Shows that warning (tune and display pause). The print menu shows it
// when PrinterChannel::endJob or a page reports a fault, and comes back.
void warnPrinterFault(std::string_view destination, MessageWindows& messages);

} // namespace brevane
