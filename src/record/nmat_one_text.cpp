/*
 * Derives a recruit's ZIP suffix and battalion ending and writes the arrival text. The text copies
 * the fields as they stand, so they must be complete before buildNmatOneText runs; later changes
 * do not reach it.
 */
#include "nmat_one_text.h"

#include <array>

namespace brevane {

namespace {
struct ZipSuffix {
    char battalion;
    char company;
    std::string_view suffix;
};

// There is no company J.
constexpr auto ZipSuffixes = std::to_array<ZipSuffix>({
    {'1', 'A', "5121"},
    {'1', 'B', "5122"},
    {'1', 'C', "5123"},
    {'1', 'D', "5124"},
    {'2', 'E', "5131"},
    {'2', 'F', "5132"},
    {'2', 'G', "5133"},
    {'2', 'H', "5134"},
    {'3', 'I', "5141"},
    {'3', 'K', "5142"},
    {'3', 'L', "5143"},
    {'3', 'M', "5144"},
});
// Three battalions of four companies each.
static_assert(ZipSuffixes.size() == 3 * 4);
} // namespace

// Both characters must match, so 2 with A finds nothing, and neither does a lower-case letter.
std::string_view zipPlusFourSuffix(char battalion, char company) {
    for (const ZipSuffix& entry : ZipSuffixes)
        if (entry.battalion == battalion && entry.company == company) return entry.suffix;
    return {};
}

std::string withOrdinalEnding(const std::string& rtbn) {
    // back() must not be called on an empty string.
    if (rtbn.empty()) return rtbn;
    switch (rtbn.back()) {
    case '1':
        return rtbn + "ST";
    case '2':
        return rtbn + "ND";
    case '3':
        return rtbn + "RD";
    case '0':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        return rtbn + "TH";
    default:
        return rtbn;
    }
}

void buildNmatOneText(Marsgram& m) {
    m.clearText();
    m.line(1) = "ARRIVED SAFELY MARINE CORPS RECRUIT DEPOT SAN DIEGO, CALIFORNIA.";
    m.line(3) = m.sender + " USMC " + m.ssn;
    m.line(4) = "PLT " + m.platoon + "  " + m.company + " CO  " + m.rtbn + " RTBN MCRD";
    m.line(5) = "SAN DIEGO, CA. " + m.zipSuffix;
    m.line(7) = "PLEASE REPLY VIA MILITARY AFFILIATE RADIO SYSTEM";
}

} // namespace brevane
