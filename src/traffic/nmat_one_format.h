#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "record/marsgram.h"
#include "screen/message_windows.h"

namespace brevane {

// Text lines 1-10 of a received NMAT ONE MARSgram.
using NmatOneLines = std::array<std::string, TextLineCount>;

// The layout of a typed NMAT ONE text made from the two received lines:
// the arrival sentence, the recruit from line 1's first "P" on, line 2
// split before its first "SAN" (unit, then the depot's address) and the
// reply request. Nothing when line 2 holds no "SAN".
std::optional<NmatOneLines> nmatOneLayout(std::string_view line1, std::string_view line2);

// Rewrites the record's text in that layout. When it cannot, the warning
// "Error formatting NMAT ONE MARSgram.  Text needs Manual edit" is shown and
// the text stays as it was read.
void formatNmatOneText(Marsgram& marsgram, MessageWindows& messages);

} // namespace brevane
