#pragma once
#include <string>

namespace brevane {

// How typed field values are stored.

// A place longer than 18 characters is split at its rightmost blank within
// positions 2 to 18, or after 18 characters when there is none.
struct PlaceLines {
    std::string first;
    std::string second;
};
PlaceLines splitPlace(const std::string& place);

// "NNN0" in front when the 4th or 5th character is a blank (a call-sign
// suffix followed by a place).
std::string withStationPrefix(const std::string& answer);
// Nine characters become 5 + "-" + 4.
std::string formatZip(const std::string& answer);
// Seven characters become 3-4, ten become (3) 3-4, "U" becomes UNKNOWN.
std::string formatPhone(const std::string& answer);
// Nine characters become 3-2-4.
std::string formatSsn(const std::string& answer);
// "PVT " in front unless the name begins with PVT.
std::string asRecruit(const std::string& sender);

} // namespace brevane
