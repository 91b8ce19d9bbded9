#include "terminal_platform.h"

#include <cstdlib>

namespace brevane {

namespace {

std::string printerSetting() {
    const char* value = std::getenv("BREVANE_PRINTER");
    return value ? value : "";
}

} // namespace

TerminalPlatform::TerminalPlatform()
    : input_(screen_), clock_(input_), speaker_(screen_), printer_(printerSetting()) {}

} // namespace brevane
