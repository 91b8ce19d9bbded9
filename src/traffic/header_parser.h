#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line_source.h"
#include "record/marsgram.h"

namespace brevane {

inline constexpr int HeaderLineCount = 10;
// Entries 1-10; entry 0 is not used, and an entry past the UNCLAS line is empty.
using HeaderLines = std::array<std::string, HeaderLineCount + 1>;
// Warnings in the order the operator is to see them.
using Warnings = std::vector<std::string>;

// What reading a message's header found out, besides the record fields.
struct HeaderOutcome {
    // False when the header ended without "UNCLAS": no text is read, the
    // operator types it.
    bool textFollows = true;
    // True when reading the traffic file failed inside the header.
    bool readFailed = false;
    Warnings warnings;
};

// Takes apart the header of the message whose DE line (a search by number)
// or R line (a search by date-time group) has just been read from lines.
// By number the date-time group is looked for first; by date-time group the
// caller has set it. Without an R line the header is the message's own
// lines from the DE line to UNCLAS. The header is never read past the next
// message's DE line (which is handed back to lines) or past NNNN. Fills
// the origin and address fields of the record, which the caller has
// emptied; lines is left after the header.
HeaderOutcome parseMessageHeader(LineSource& lines, bool byNumber, Marsgram& marsgram);

// How the look for a message's R line, from the line after its DE line
// on, takes each line: the R line ends it; a line that opens the text
// (UN..., BT..., NN...) gives up and belongs to the header; the next
// message's DE line, or NNNN, ends the message.
enum class DtgLine { RLine, GivesUp, EndsMessage, Other };
DtgLine dtgLineKind(std::string_view line);

// The first header line (1-10) that begins with the two characters; 0 when none.
int findHeaderLine(const HeaderLines& header, std::string_view start);
// Header line k; empty past the 10th.
const std::string& headerEntry(const HeaderLines& header, int k);

// The steps of parseMessageHeader, for callers that hold the header lines.
void parseFromLine(const HeaderLines& header, Marsgram& marsgram, Warnings& warnings);
void parseToBlock(const HeaderLines& header, Marsgram& marsgram, Warnings& warnings);

struct CityLine {
    std::string cityPart; // the line before the ZIP, without the blank before it
    std::string zip;      // 5 digits, or 5 digits, a separator and 4 digits
};
// A line that ends in a ZIP code or a ZIP+4, at least 11 characters long.
std::optional<CityLine> splitCityLine(std::string_view line);

// Reads the text of a confirmed message up to "BT" or "NNNN" into text lines
// 1-10 (the work line carries each line); returns the warnings.
Warnings readMessageText(LineSource& lines, Marsgram& marsgram);

} // namespace brevane
