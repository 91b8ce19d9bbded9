/*
 * Rebuilds a two-line NMAT ONE text as a fixed ten-line layout; nmatOneLayout only computes it,
 * and formatNmatOneText puts it into the record.
 */
#include "nmat_one_format.h"

#include "text/text_positions.h"

namespace brevane {

std::optional<NmatOneLines> nmatOneLayout(std::string_view line1, std::string_view line2) {
    const long san = text::instr(line2, "SAN");
    if (san == 0) return std::nullopt;
    const long recruit = text::instr(line1, "P");
    NmatOneLines lines{};
    lines[0] = "ARRIVED SAFELY MARINE CORPS RECRUIT DEPOT SAN DIEGO, CA.";
    // With no P the whole line is kept; FROM PFC DOE gives PFC DOE.
    lines[2] = recruit == 0 ? std::string(line1) : text::mid(line1, recruit);
    lines[3] = text::left(line2, san - 1);
    lines[4] = text::mid(line2, san);
    lines[6] = "PLEASE REPLY VIA MILITARY AFFILIATE RADIO SERVICE";
    return lines;
}

void formatNmatOneText(Marsgram& m, MessageWindows& messages) {
    m.backupText();
    std::optional<NmatOneLines> layout = nmatOneLayout(m.line(1), m.line(2));
    if (!layout) {
        messages.warn("Error formatting NMAT ONE MARSgram.  Text needs Manual edit");
        m.restoreText();
        return;
    }
    for (int n = 1; n <= TextLineCount; ++n)
        m.line(n) = (*layout)[static_cast<std::size_t>(n - 1)];
}

} // namespace brevane
