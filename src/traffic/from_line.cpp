#include "header_parser.h"

#include "record/field_formats.h"
#include "text/text_positions.h"

namespace brevane {

namespace {

constexpr long OriginLimit = 36;

long lastSpace(std::string_view s, long from) {
    for (long p = std::min<long>(from, static_cast<long>(s.size())); p >= 1; --p)
        if (text::at(s, p) == ' ') return p;
    return 0;
}

// Where the sender's name ends in F (name and place, without the station):
// before a camp, an air station or San Diego; else two words after the last
// middle initial; else at the last blank. 0 when the name is empty. False
// when the line has more words than the word index can hold.
bool findSplit(std::string_view f, Marsgram& m, long& split) {
    for (std::string_view place : {" CAMP ", " MCAS ", " SAN "}) {
        split = text::instr(f, place);
        if (split > 0) return true;
    }
    m.clearWordIndex();
    m.buildWordIndex(f, 1);
    const int words = m.wordIndex[1][1];
    if (words >= WordIndexRows) return false;
    auto entry = [&](int k) { return m.wordIndex[static_cast<std::size_t>(k)][1]; };
    int initial = 0;
    if (words >= 3) {
        const int lastCandidate = std::max(2, words - 2);
        for (int k = 2; k <= lastCandidate; ++k)
            if (entry(k) + 2 >= entry(k + 1)) initial = k;
    }
    split = initial > 0 && initial + 2 < words ? entry(initial + 2)
                                               : lastSpace(f, static_cast<long>(f.size()));
    return true;
}

} // namespace

void parseFromLine(const HeaderLines& header, Marsgram& m, Warnings& warnings) {
    const int fmLine = findHeaderLine(header, "FM");
    if (fmLine == 0) {
        warnings.push_back("Unable to find FROM line; continuing...");
        return;
    }
    const std::string& fm = headerEntry(header, fmLine);
    if (fm.size() < 3) {
        warnings.push_back("Error processing MARSgram FROM line.  Attempting to continue.");
        return;
    }
    if (m.sender.empty() && m.placeOfOrigin.empty() && m.stationOfOrigin.empty()) {
        std::string f = text::mid(fm, 4);
        const long slash = text::instr(f, "/");
        if (slash == 0) {
            warnings.push_back("No Originating Station found in FROM LINE");
        } else {
            m.stationOfOrigin = text::mid(f, slash + 1);
            f = text::left(f, slash - 1);
        }
        long split = 0;
        if (!findSplit(f, m, split)) {
            warnings.push_back("Error processing MARSgram FROM line.  Attempting to continue.");
            return;
        }
        m.placeOfOrigin = text::mid(f, split + 1);
        m.placeOfOrigin2.clear();
        m.sender = text::left(f, split);
    }
    if (static_cast<long>(m.placeOfOrigin.size()) > OriginLimit) {
        m.placeOfOrigin = text::left(m.placeOfOrigin, OriginLimit);
        warnings.push_back("Message Origin too long; truncating.  Suspect hits in copy");
    }
    splitPlaceOfOrigin(m);
}

} // namespace brevane
