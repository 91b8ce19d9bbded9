#pragma once
#include <string>
#include <string_view>

#include "printer_channel.h"
#include "screen/message_windows.h"

namespace brevane {

// The warning for a print job that the printer refused, naming where the
// bytes were to go; a long destination is cut so the warning fits the
// screen.
std::string printerFaultText(std::string_view destination);

// The reason under that warning (the printer command's own complaint, or
// the system's error), cut to fit the screen the same way.
std::string printerFaultReasonText(std::string_view reason);

// Shows that warning (tune and display pause), with the reason on a second
// line when there is one. The print menu shows it when
// PrinterChannel::endJob or a page reports a fault, and comes back.
void warnPrinterFault(std::string_view destination, std::string_view reason,
                      MessageWindows& messages);

// Ends a print job (one paper run of the print menu: the form, plain paper
// or a sheet-feeder run) and warns when the printer refused it. True when
// the job printed. Between pages, PrinterChannel::faulted tells a run to
// stop early; this call then ends it and warns.
bool endPrintJob(PrinterChannel& channel, MessageWindows& messages);

} // namespace brevane
