/*
 * Builds the terminal side of the program, with the printer chosen from environment variables.
 */
#include "terminal_platform.h"

#include <cstdlib>

#include "printer_setting.h"

namespace brevane {

namespace {

std::string printerSetting() {
    const char* value = std::getenv("BREVANE_PRINTER");
    return value ? value : "";
}

PaperSize paperSetting() {
    return paperSizeFrom(std::getenv("BREVANE_PAPER"));
}

} // namespace

// Members are built in declaration order, so screen_ exists before input_ and speaker_ bind to it.
TerminalPlatform::TerminalPlatform()
    : input_(screen_), clock_(input_), speaker_(screen_),
      printer_(openPrinterPort(printerSetting(), paperSetting())) {}

} // namespace brevane
