/*
 * Holds the small rules behind the setup screens: it checks typed answers, steps colours and works
 * out window and column positions from the arguments alone, without touching the screen or any
 * shared state.
 */
#include "setup_rules.h"

#include <algorithm>
#include <array>

#include "screen/field_input.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr int LongestDelay = 30;
constexpr int PrintZoneWidth = 14;
constexpr int LastPrintZone = 71;

constexpr auto SetupTimeZones =
    std::to_array<std::string_view>({"EST", "EDT", "CST", "CDT", "MST", "MDT", "PST", "PDT"});
static_assert(SetupTimeZones.size() == 8);
} // namespace

std::optional<int> checkDelayEntry(std::string_view typed) {
    if (!isAllDigits(typed)) return std::nullopt;
    int value = 0;
    for (char c : typed) {
        value = value * 10 + (c - '0');
        // Stopping at the first value above 30 also keeps a long run of digits from overflowing
        // the int.
        if (value > LongestDelay) return std::nullopt;
    }
    return value;
}

bool isSetupTimeZone(std::string_view zone) {
    return std::find(SetupTimeZones.begin(), SetupTimeZones.end(), zone) != SetupTimeZones.end();
}

int steppedColour(int colour, int step, int highest) {
    int next = colour + step;
    if (next < 1) return highest;
    // The overshoot is not carried over: with highest 15, 14 + 3 gives 1.
    if (next > highest) return 1;
    return next;
}

WindowSpec sampleWindowSpec(std::string_view label, int colour) {
    int length = static_cast<int>(label.size());
    // "MENU" gives column 36 and width 8; five letters (35.5) also give 36, seven (34.5) give 34.
    return {.top = 10,
            .left = static_cast<int>(text::roundHalfEven(38.0 - length / 2.0)),
            .height = 3,
            .width = length + 4,
            .attribute = colour,
            .frameStyle = 1};
}

std::string withPathSeparator(std::string path) {
    if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += '/';
    return path;
}

std::string numberText(int value) {
    std::string text = value < 0 ? "-" : " ";
    text += std::to_string(value < 0 ? -static_cast<long>(value) : value);
    text += ' ';
    return text;
}

int nextPrintZone(int column) {
    // Columns 1 to 14 give 15 and 57 to 70 give 71; from 71 on the sum passes the last zone.
    int next = (std::max(column, 1) - 1) / PrintZoneWidth * PrintZoneWidth + PrintZoneWidth + 1;
    return next > LastPrintZone ? 0 : next;
}

} // namespace brevane
