#include "cell_style.h"

#include <array>

namespace brevane {

namespace {

// The terminal numbers the eight basic colours red-first, the PC blue-first.
constexpr auto terminalColourOfPc = std::to_array({0, 4, 2, 6, 1, 5, 3, 7});
static_assert(terminalColourOfPc.size() == 8, "one for each of the eight basic colours");

} // namespace

CellStyle styleOf(std::uint8_t attribute, ColourMode mode) {
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    CellStyle style;
    style.blink = (attribute & 0x80) != 0;
    if (mode == ColourMode::Monochrome) {
        // As on a monochrome adapter: intensity is bold, and dark text on a
        // lit background (black on light grey, the menu bar) is reverse video.
        style.bold = (foreground & 8) != 0;
        style.reverse = background != 0 && (foreground & 7) < background;
        return style;
    }
    const int bright = foreground & 8;
    style.foreground = terminalColourOfPc[foreground & 7];
    if (mode == ColourMode::SixteenColours)
        style.foreground += bright;
    else
        style.bold = bright != 0;
    style.background = terminalColourOfPc[background];
    return style;
}

} // namespace brevane
