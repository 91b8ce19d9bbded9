/*
 * Reads addressee, address, city, ZIP and phone from the header lines that begin at TO.
 * parseToBlock lets splitCityLine decide which of two lines holds the ZIP, and expects the phone
 * on the line after it. A missing TO or ZIP ends the work with a warning, while a missing city or
 * phone only adds one. Character positions count from 1.
 */
#include "header_parser.h"

#include <algorithm>

#include "text/text_positions.h"

namespace brevane {

namespace {

// Room for a ZIP+4 of 10 characters and the blank before it, so n - 11 cannot go negative.
constexpr long ShortestCityLine = 11;

bool digitsAt(std::string_view s, long first, long last) {
    for (long p = first; p <= last; ++p) {
        char c = text::at(s, p);
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The city without the two-letter state that ends the city part; empty,
// with the warning, when the part does not end in a blank and two characters.
std::string cityOf(std::string_view cityPart, Warnings& warnings) {
    const long m = static_cast<long>(cityPart.size());
    if (m >= 3 && text::at(cityPart, m - 2) == ' ') return text::left(cityPart, m - 3);
    warnings.push_back("Unable to find CITY!");
    return {};
}

// UNK is accepted even without a city; a dash in fourth place counts only once a city was found.
bool isPhoneLine(std::string_view line, const std::string& city) {
    return (!city.empty() && text::at(line, 4) == '-') || text::left(line, 3) == "UNK";
}

} // namespace

int findHeaderLine(const HeaderLines& header, std::string_view start) {
    for (int k = 1; k <= HeaderLineCount; ++k)
        if (text::left(header[static_cast<std::size_t>(k)], 2) == start) return k;
    return 0;
}

const std::string& headerEntry(const HeaderLines& header, int k) {
    static const std::string none;
    if (k < 1 || k > HeaderLineCount) return none;
    return header[static_cast<std::size_t>(k)];
}

std::optional<CityLine> splitCityLine(std::string_view line) {
    const long n = static_cast<long>(line.size());
    if (n < ShortestCityLine || !digitsAt(line, n - 3, n)) return std::nullopt;
    // SAN DIEGO CA 92101 has 18 characters: 14 to 18 are digits, so the city part is the first 12.
    if (digitsAt(line, n - 4, n - 4))
        return CityLine{text::left(line, n - 6), text::right(line, 5)};
    // ZIP+4: five digits, any separator, four digits.
    if (digitsAt(line, n - 9, n - 5))
        return CityLine{text::left(line, n - 11), text::right(line, 10)};
    return std::nullopt;
}

void parseToBlock(const HeaderLines& header, Marsgram& m, Warnings& warnings) {
    const int to = findHeaderLine(header, "TO");
    if (to == 0) {
        warnings.push_back("Unable to find TO Line!  Cannot handle this message header!");
        return;
    }
    const std::string& toLine = headerEntry(header, to);
    if (toLine.size() < 3) {
        warnings.push_back("Error processing MARSgram TO line.  Attempting to continue.");
        return;
    }
    if (m.addresseeName.empty()) m.addresseeName = text::mid(toLine, 4);
    // M/M JOHN DOE becomes MR. & MRS. JOHN DOE; the blank comes from position 4.
    if (text::left(m.addresseeName, 3) == "M/M")
        m.addresseeName = "MR. & MRS." + text::mid(m.addresseeName, 4);
    m.addressLine1 = headerEntry(header, to + 1);

    int cityLine = to + 2;
    std::optional<CityLine> found = splitCityLine(headerEntry(header, cityLine));
    // No ZIP here means this is a second address line, and the city line is one further down.
    if (!found) {
        m.addressLine2 = headerEntry(header, cityLine);
        found = splitCityLine(headerEntry(header, ++cityLine));
    }
    if (!found) {
        m.addressLine2.clear();
        warnings.push_back("Unable to find ZIP code, CITY, or STATE");
        return;
    }
    m.zip = found->zip;
    m.city = cityOf(found->cityPart, warnings);
    const std::string& phone = headerEntry(header, cityLine + 1);
    if (isPhoneLine(phone, m.city))
        m.phone = phone;
    else
        warnings.push_back("Unable to find PHONE NUMBER!");
}

} // namespace brevane
