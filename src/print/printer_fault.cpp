/*
 * Turns a refused print job into a two-part screen warning: one text names the destination, the
 * other gives the reason, and both are cut to the length of a warning. endPrintJob ends the job
 * first and builds the warning only when that fails.
 */
#include "printer_fault.h"

#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr std::string_view Before = "Printer ";
constexpr std::string_view After = " not ready!  Printing stopped.";
} // namespace

std::string printerFaultText(std::string_view destination) {
    // The fixed words take 8 and 30 characters, so the destination gets LongestWarning less 38.
    const long room = static_cast<long>(LongestWarning - Before.size() - After.size());
    std::string named = text::left(destination, room);
    // The dots replace the last three characters that would fit, so a cut name fills its room
    // exactly.
    if (static_cast<long>(destination.size()) > room) named = text::left(named, room - 3) + "...";
    return std::string(Before) + named + std::string(After);
}

std::string printerFaultReasonText(std::string_view reason) {
    const long longest = static_cast<long>(LongestWarning);
    std::string line = text::left(reason, longest);
    if (static_cast<long>(reason.size()) > longest) line = text::left(line, longest - 3) + "...";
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
