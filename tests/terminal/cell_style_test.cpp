#include <gtest/gtest.h>

#include "platform/terminal/cell_style.h"

namespace brevane {
namespace {

// The terminal's colour numbers of the PC's colours 0-7 (blue-first against red-first)
constexpr int terminalOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Every attribute names both colours, light grey on black too, so no cell
// shows the terminal's default colours.
TEST(CellStyle, ColoursOfEveryAttribute) {
    for (ColourMode mode : {ColourMode::EightColours, ColourMode::SixteenColours}) {
        const bool sixteen = mode == ColourMode::SixteenColours;
        for (int attribute = 0; attribute < 256; ++attribute) {
            SCOPED_TRACE("attribute " + std::to_string(attribute) + (sixteen ? " (16)" : " (8)"));
            const CellStyle style = styleOf(static_cast<std::uint8_t>(attribute), mode);
            const int foreground = attribute & 15;
            const int expected = terminalOf[foreground & 7] + (sixteen ? (foreground & 8) : 0);
            EXPECT_EQ(style.foreground, expected);
            EXPECT_EQ(style.background, terminalOf[(attribute >> 4) & 7]);
            EXPECT_EQ(style.bold, !sixteen && (foreground & 8) != 0);
            EXPECT_EQ(style.blink, (attribute & 128) != 0);
            EXPECT_FALSE(style.reverse);
        }
    }
}

TEST(CellStyle, MonochromeRendering) {
    constexpr int D = DefaultColour;
    struct Case {
        std::uint8_t attribute;
        CellStyle style;
    };
    const Case cases[] = {
        {0x07, {D, D, false, false, false}}, // light grey on black
        {0x0F, {D, D, true, false, false}},  // white on black
        {0x70, {D, D, false, false, true}},  // black on light grey: the menu bar, the shadow
        {0xF0, {D, D, false, true, true}},   // the same, blinking
        {0x1F, {D, D, true, false, false}},  // white on blue stays light on dark
        {0x8E, {D, D, true, true, false}},   // blinking yellow
        {0x00, {D, D, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("attribute " + std::to_string(c.attribute));
        EXPECT_EQ(styleOf(c.attribute, ColourMode::Monochrome), c.style);
    }
}

} // namespace
} // namespace brevane
