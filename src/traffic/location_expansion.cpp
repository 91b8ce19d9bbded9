/*
 * Turns a place of origin that ends in a two-letter code into one that ends in the full name.
 * expandLocation joins the record's two place fields, cuts off the last word and looks it up with
 * locationName. The result travels on in the shared inputLine, not in the record, so the return
 * value must be checked to know what inputLine holds.
 */
#include "location_expansion.h"

#include <array>

#include "text/text_positions.h"

namespace brevane {

namespace {
struct Location {
    std::string_view code;
    std::string_view name;
};

// Searched in this order; the first code that matches is taken.
constexpr auto Locations = std::to_array<Location>({{"OA", "OKINAWA"},
                                                    {"RP", "REP. OF PHILIPPINES"},
                                                    {"AA", "AFLOAT ATLANTIC"},
                                                    {"AP", "AFLOAT PACIFIC"},
                                                    {"AT", "ANTARCTICA"},
                                                    {"CU", "CUBA"},
                                                    {"GU", "GUAM"},
                                                    {"IC", "ICELAND"},
                                                    {"JA", "JAPAN"},
                                                    {"PR", "PUERTO RICO"},
                                                    {"PN", "PANAMA"},
                                                    {"RK", "REP. OF KOREA"},
                                                    {"SI", "SICILY"},
                                                    {"SP", "SPAIN"}});
// The array takes its size from the list, so a row added or lost stops the build until this count
// is changed too.
static_assert(Locations.size() == 14);

constexpr long CodeLength = 2;
} // namespace

// Compares exactly, so a lower-case code is not found. The view returned points into the constant
// table and does not depend on the caller's string.
std::string_view locationName(std::string_view code) {
    for (const Location& entry : Locations)
        if (entry.code == code) return entry.name;
    return {};
}

bool expandLocation(Marsgram& marsgram, SharedState& state, MessageWindows& messages) {
    std::string place = text::trimRight(marsgram.placeOfOrigin + " " + marsgram.placeOfOrigin2);
    // Set ahead of the checks: on a false return it holds the joined but unexpanded place.
    state.inputLine = place;
    if (static_cast<long>(place.size()) < CodeLength) return false;
    // A place that is only a code is expanded as well.
    if (static_cast<long>(place.size()) == CodeLength) place = " " + place;

    // The code must be the last word, standing after a blank.
    std::string tail = text::right(place, CodeLength + 1);
    if (tail.front() != ' ') return false;
    std::string_view name = locationName(tail.substr(1));
    if (name.empty()) return false;

    // CAMP BUTLER OA has 14 characters, so the first 11 are kept and the result is CAMP BUTLER
    // OKINAWA.
    std::string rest = text::left(place, static_cast<long>(place.size()) - (CodeLength + 1));
    std::string expanded = rest.empty() ? std::string(name) : rest + " " + std::string(name);
    if (static_cast<long>(expanded.size()) > ExpandedPlaceLimit) {
        messages.warn("Expanded location too long!");
        return false;
    }
    state.inputLine = expanded;
    marsgram.placeOfOrigin.clear();
    marsgram.placeOfOrigin2.clear();
    return true;
}

} // namespace brevane
