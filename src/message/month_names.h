#pragma once
#include <array>
#include <string_view>

namespace brevane {

// Month abbreviations of date-time groups and times of receipt, months 1-12.
inline constexpr auto MonthAbbreviations = std::to_array<std::string_view>(
    {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"});
static_assert(MonthAbbreviations.size() == 12);

// The abbreviation of month 1-12; empty for any other number.
inline std::string_view monthAbbreviation(int month) {
    if (month < 1 || month > static_cast<int>(MonthAbbreviations.size())) return {};
    return MonthAbbreviations[static_cast<std::size_t>(month - 1)];
}

} // namespace brevane
