#pragma once
#include <string>
#include <string_view>

#include "marsgram.h"

namespace brevane {

// The depot's fixed values of an NMAT ONE MARSgram.
inline constexpr const char* NmatOneStation = "NNN0MSD SCA";
inline constexpr const char* NmatOnePlace = "SAN DIEGO,";
inline constexpr const char* NmatOnePlace2 = "CALIFORNIA";
inline constexpr const char* DepotZipPrefix = "92140-";

// The ZIP+4 suffix of a recruit's unit by battalion digit and company
// letter ("5132" for 2 and F), or empty when the pair is not in the table.
std::string_view zipPlusFourSuffix(char battalion, char company);

// The battalion with its ordinal ending by its last character: 1ST, 2ND,
// 3RD, 4TH..., 12ND; a last character other than a digit adds nothing.
std::string withOrdinalEnding(const std::string& rtbn);

// Empties the text and writes the standard notice of a recruit's arrival.
void buildNmatOneText(Marsgram& marsgram);

} // namespace brevane
