#include "cell_style.h"

#include <array>

namespace brevane {

namespace {

// curses numbers the eight basic colours red-first, the PC blue-first.
constexpr auto cursesColourOfPc = std::to_array({0, 4, 2, 6, 1, 5, 3, 7});
static_assert(cursesColourOfPc.size() == 8, "one for each of the eight basic colours");

// Light grey on black, the colour of an empty screen, is pair 0, the
// terminal's default pair; the other foregrounds follow in the order
// foreground ^ 7, so every pair number stays below the terminal's limit.
int foregroundSlots(ColourMode mode) {
    return mode == ColourMode::SixteenColours ? 16 : 8;
}

} // namespace

int pairCount(ColourMode mode) {
    return mode == ColourMode::Monochrome ? 1 : foregroundSlots(mode) * 8;
}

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
    const int slots = foregroundSlots(mode);
    const int shownForeground = foreground % slots;
    style.pair = (shownForeground ^ 7) + slots * background;
    style.bold = mode == ColourMode::EightColours && (foreground & 8) != 0;
    return style;
}

PairColours coloursOfPair(int pair, ColourMode mode) {
    if (mode == ColourMode::Monochrome) return PairColours{7, 0};
    const int slots = foregroundSlots(mode);
    const int pcForeground = (pair % slots) ^ 7;
    const int pcBackground = pair / slots;
    const int bright = pcForeground & 8;
    return PairColours{cursesColourOfPc[pcForeground & 7] + bright,
                       cursesColourOfPc[pcBackground & 7]};
}

} // namespace brevane
