#include "printer_fault.h"

#include "text/text_positions.h"

namespace brevane {

namespace {
// The warning window adds four columns to its text and must stay on the
// 80-column screen.
constexpr long LongestWarning = 74;
constexpr std::string_view Before = "Printer ";
constexpr std::string_view After = " not ready!  Printing stopped.";
} // namespace

std::string printerFaultText(std::string_view destination) {
    const long room = LongestWarning - static_cast<long>(Before.size() + After.size());
    std::string named = text::left(destination, room);
    if (static_cast<long>(destination.size()) > room) named = text::left(named, room - 3) + "...";
    return std::string(Before) + named + std::string(After);
}

std::string printerFaultReasonText(std::string_view reason) {
    std::string line = text::left(reason, LongestWarning);
    if (static_cast<long>(reason.size()) > LongestWarning)
        line = text::left(line, LongestWarning - 3) + "...";
    return line;
}

void warnPrinterFault(std::string_view destination, std::string_view reason,
                      MessageWindows& messages) {
    messages.warn(printerFaultText(destination), printerFaultReasonText(reason));
}

bool endPrintJob(PrinterChannel& channel, MessageWindows& messages) {
    if (channel.endJob()) return true;
    warnPrinterFault(channel.destination(), channel.faultReason(), messages);
    return false;
}

} // namespace brevane
