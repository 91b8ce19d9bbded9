/*
 * Builds the screen first, as the input's constructor already queries it.
 */
#include "terminal_platform.h"

namespace brevane {

TerminalPlatform::TerminalPlatform(PrinterPort& printer)
    : input_(screen_), clock_(input_), speaker_(screen_), printer_(printer) {}

} // namespace brevane
