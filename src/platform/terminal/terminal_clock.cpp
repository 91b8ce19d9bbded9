/*
 * Gives the local time to the minute and spends pauses in the input's idle loop, so keys and
 * resizes are still taken meanwhile.
 */
#include "terminal_clock.h"

#include <chrono>
#include <ctime>

#include "terminal_input.h"

namespace brevane {

DateTime TerminalClock::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min};
}

void TerminalClock::pause(int seconds) {
    if (seconds > 0) input_.idle(std::chrono::seconds(seconds));
}

} // namespace brevane
