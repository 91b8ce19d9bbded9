/*
 * Builds the time-of-receipt text from the clock or from the operator's typing. Clock times, local
 * or converted to GMT, end in one shared formatter; the conversion adds the zone's hours and
 * carries into day, month and year. A typed answer can lead back to either clock form, and
 * otherwise counts only once confirmed. Each path sets inputValid before it returns.
 */
#include "time_of_receipt.h"

#include <array>
#include <cstdio>

#include "month_names.h"

namespace brevane {

namespace {
struct ZoneOffset {
    std::string_view zone;
    int hours;
};

constexpr auto ZoneOffsets = std::to_array<ZoneOffset>({{"EDT", 4},
                                                        {"EST", 5},
                                                        {"CDT", 5},
                                                        {"CST", 6},
                                                        {"MDT", 6},
                                                        {"MST", 7},
                                                        {"PDT", 7},
                                                        {"PST", 8}});
// The four zones of the United States, each in standard and daylight time.
static_assert(ZoneOffsets.size() == 4 * 2);

constexpr int LocalMode = 1;
constexpr int GmtMode = 2;
constexpr int TypedMode = 3;
constexpr int TypedTimeLimit = 30;
constexpr const char* TypedTimeQuestion =
    "What TIME should be used for TOR (enter TIME, CR, or Z<CR>)";

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1-12: any other number falls to the default and gets 31 days.
int daysInMonth(int month, int year) {
    switch (month) {
    case 2:
        return isLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// The second remainder keeps a negative year within 0-99: -1 gives -1, then 99.
int twoDigitYear(int year) {
    return ((year % 100) + 100) % 100;
}

// "HHMM DD MON YY ZONE"; the day is written with a leading zero or, for
// GMT, a leading blank.
std::string formatTimeOfReceipt(int hour, int minute, const char* dayFormat, int day, int month,
                                int year, std::string_view zone) {
    char time[8], dayText[8], yearText[8];
    std::snprintf(time, sizeof time, "%02d%02d", hour % 100, minute % 100);
    // dayFormat serves as the format string itself, so it must hold exactly one int conversion; %
    // 100 keeps the number short enough for the buffer.
    std::snprintf(dayText, sizeof dayText, dayFormat, day % 100);
    std::snprintf(yearText, sizeof yearText, "%02d", twoDigitYear(year));
    std::string result = time;
    result += ' ';
    result += dayText;
    result += ' ';
    result += monthAbbreviation(month);
    result += ' ';
    result += yearText;
    result += ' ';
    result += zone;
    return result;
}
} // namespace

int hoursToGmt(std::string_view zone) {
    for (const ZoneOffset& entry : ZoneOffsets)
        if (entry.zone == zone) return entry.hours;
    return 0;
}

std::string localTimeOfReceipt(const DateTime& now, std::string_view zone) {
    return formatTimeOfReceipt(now.hour, now.minute, "%02d", now.day, now.month, now.year, zone);
}

std::string gmtTimeOfReceipt(const DateTime& now, std::string_view zone) {
    int hour = now.hour + hoursToGmt(zone);
    int day = now.day, month = now.month, year = now.year;
    // One carry is enough, since a clock hour up to 23 plus at most 8 stays below 48. For 2215 EST
    // on 31 December 2023 the hour is 27 and becomes 3, day 32 becomes 1, month 13 becomes 1 and
    // the year 2024.
    if (hour >= 24) {
        hour -= 24;
        if (++day > daysInMonth(month, year)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return formatTimeOfReceipt(hour, now.minute, "%2d", day, month, year, "GMT");
}

std::string TimeOfReceipt::computeTimeOfReceipt(int mode) {
    // A damaged configuration can hold any mode; anything but GMT or a
    // typed time is taken as local time.
    if (mode == GmtMode) {
        state_.inputValid = 1;
        return gmtTimeOfReceipt(clock_.now(), config_.torTimeZone);
    }
    if (mode != TypedMode) {
        state_.inputValid = 1;
        return localTimeOfReceipt(clock_.now(), config_.torTimeZone);
    }

    state_.windowLines[1] = TypedTimeQuestion;
    input_.askText(TypedTimeLimit);
    // Tested before the answer is read, so that Esc on an empty line is not taken for a bare CR,
    // which selects local time.
    if (escaped(state_)) {
        state_.inputValid = 0;
        return {};
    }
    std::string answer = state_.inputLine;
    // The recursion goes one level deep at most, because neither clock mode asks a question.
    if (answer.empty()) return computeTimeOfReceipt(LocalMode);
    if (answer == "Z") return computeTimeOfReceipt(GmtMode);
    input_.askYesNo("");
    // The confirmation decides inputValid, and a refused answer is returned as empty text.
    state_.inputValid = state_.yesNoAnswer;
    return succeeded(state_) ? answer : std::string();
}

} // namespace brevane
