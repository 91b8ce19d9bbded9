/*
 * Validates a date-time group, first its fixed layout and then the value of each part, and passes
 * the verdict on through the shared state and a warning. Positions are 1-based: in 011230Z JAN 90
 * the month starts at 9.
 */
#include "date_time_group.h"

#include <algorithm>

#include "month_names.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr std::size_t DateTimeGroupLength = 14;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number written by the digits from position first to last (1-based);
// the caller has checked that they are digits.
int numberAt(std::string_view s, long first, long last) {
    int value = 0;
    for (long p = first; p <= last; ++p)
        value = value * 10 + (text::at(s, p) - '0');
    return value;
}

bool digitsAt(std::string_view dtg, std::initializer_list<long> positions) {
    return std::all_of(positions.begin(), positions.end(),
                       [&](long p) { return isDigit(text::at(dtg, p)); });
}
} // namespace

bool isValidDateTimeGroup(std::string_view dtg) {
    // The length comes first so that every position read below exists, and the digit check
    // precedes numberAt, which does no checking itself.
    if (dtg.size() != DateTimeGroupLength) return false;
    if (!digitsAt(dtg, {1, 2, 3, 4, 5, 6, 13, 14})) return false;
    if (text::at(dtg, 8) != ' ' || text::at(dtg, 12) != ' ') return false;
    if (text::at(dtg, 7) != 'Z') return false;
    int day = numberAt(dtg, 1, 2);
    if (day < 1 || day > 31) return false;
    if (numberAt(dtg, 3, 6) > 2359) return false;
    // 1275 is below 2359 and so passes the range test; its tens of minutes, 7, fail here.
    if (text::at(dtg, 5) > '5') return false; // tens of minutes
    std::string month = text::mid(dtg, 9, 3);
    return std::find(MonthAbbreviations.begin(), MonthAbbreviations.end(), month) !=
           MonthAbbreviations.end();
}

void checkDateTimeGroup(std::string_view dtg, SharedState& state, MessageWindows& messages) {
    state.inputValid = 1;
    // Set before the check, so windowLines[0] is overwritten even for a valid group.
    state.windowLines[0] = "Bad DATE-TIME GROUP!";
    if (isValidDateTimeGroup(dtg)) return;
    state.inputValid = 0;
    messages.showWarning();
}

} // namespace brevane
