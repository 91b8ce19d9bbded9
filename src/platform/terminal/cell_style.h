#pragma once
#include <cstdint>

namespace brevane {

// How many colours the terminal gives the screen.
enum class ColourMode {
    Monochrome,     // no colours, or the operator set NO_COLOR
    EightColours,   // bright foregrounds are drawn bold
    SixteenColours, // bright foregrounds are colours 8-15
};

// How one PC attribute byte is drawn: a colour pair (0 is light grey on
// black) and the video attributes around it.
struct CellStyle {
    int pair = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The curses colour numbers of a pair, foreground and background.
struct PairColours {
    int foreground = 0;
    int background = 0;
};

CellStyle styleOf(std::uint8_t attribute, ColourMode mode);

// Pairs 0 to pairCount - 1 are used; pair 0 must be set up as light grey on black.
int pairCount(ColourMode mode);
PairColours coloursOfPair(int pair, ColourMode mode);

} // namespace brevane
