/*
 * Brings field values to their stored form, judging them by length and a few fixed characters,
 * without checking for digits. Positions count from 1, and a value that matches no pattern comes
 * back unchanged.
 */
#include "field_formats.h"

#include "text/text_positions.h"

namespace brevane {

using text::at;
using text::left;
using text::mid;
using text::right;

PlaceLines splitPlace(const std::string& place) {
    if (static_cast<long>(place.size()) <= PlaceLineLength) return {place, ""};
    // "CAMP PENDLETON, CALIFORNIA" splits at position 16, and that blank is dropped. Stopping at 2
    // keeps the first line from being empty.
    for (long position = PlaceLineLength; position >= 2; --position)
        if (at(place, position) == ' ')
            return {left(place, position - 1), mid(place, position + 1)};
    return {left(place, PlaceLineLength), mid(place, PlaceLineLength + 1)};
}

void splitPlaceOfOrigin(Marsgram& m) {
    // splitPlace returns an empty second line for a short place, and storing that would wipe one
    // already there.
    if (static_cast<long>(m.placeOfOrigin.size()) <= PlaceLineLength) return;
    PlaceLines lines = splitPlace(m.placeOfOrigin);
    m.placeOfOrigin = lines.first;
    m.placeOfOrigin2 = lines.second;
}

std::string withStationPrefix(const std::string& answer) {
    return at(answer, 4) == ' ' || at(answer, 5) == ' ' ? "NNN0" + answer : answer;
}

std::string formatZip(const std::string& answer) {
    return answer.size() == 9 ? left(answer, 5) + "-" + right(answer, 4) : answer;
}

std::string formatPhone(const std::string& answer) {
    std::string phone = answer;
    // Seven characters become eight, so the test for ten cannot match the result.
    if (phone.size() == 7) phone = left(phone, 3) + "-" + right(phone, 4);
    if (phone.size() == 10) {
        const std::string areaCode = left(phone, 3);
        phone = "(" + areaCode + ") " + mid(phone, 4, 3) + "-" + right(phone, 4);
    }
    if (phone == "U") phone = "UNKNOWN";
    return phone;
}

std::string formatSsn(const std::string& answer) {
    return answer.size() == 9 ? left(answer, 3) + "-" + mid(answer, 4, 2) + "-" + right(answer, 4)
                              : answer;
}

std::string asRecruit(const std::string& sender) {
    return left(sender, 3) == "PVT" ? sender : "PVT " + sender;
}

} // namespace brevane
