#pragma once
#include <string>

#include "marsgram.h"

namespace brevane {

// How field values are stored, whether typed or received.

// The most characters of a place of origin on one line.
inline constexpr long PlaceLineLength = 18;

// A place longer than PlaceLineLength is split at its rightmost blank within
// positions 2 to PlaceLineLength, or after PlaceLineLength characters when
// there is none.
struct PlaceLines {
    std::string first;
    std::string second;
};
PlaceLines splitPlace(const std::string& place);
// Puts the tail of a place of origin too long for one line on its second
// line; a place that fits leaves both lines as they are.
void splitPlaceOfOrigin(Marsgram& marsgram);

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
