#pragma once
#include <cstdint>

namespace brevane {

// How many colours the terminal gives the screen.
enum class ColourMode {
    Monochrome,     // no colours, or the operator set NO_COLOR
    EightColours,   // bright foregrounds are drawn bold
    SixteenColours, // bright foregrounds are colours 8-15
};

// The terminal's own colour, where a cell uses no colour of its own.
inline constexpr int DefaultColour = -1;

// How one PC attribute byte is drawn: its colours as the terminal numbers
// them (red-first, as setaf does; DefaultColour on a monochrome screen) and
// the video attributes around them.
struct CellStyle {
    int foreground = DefaultColour;
    int background = DefaultColour;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// With colours every cell names both of its colours, light grey on black
// included, so the screen looks the same whatever colours the terminal
// uses by default.
CellStyle styleOf(std::uint8_t attribute, ColourMode mode);

} // namespace brevane
