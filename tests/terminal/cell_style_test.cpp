#include <gtest/gtest.h>

#include "platform/terminal/cell_style.h"

namespace brevane {
namespace {

// curses colour numbers of the PC's colours 0-7 (blue-first against red-first)
constexpr int cursesOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

TEST(CellStyle, EveryAttributeHasItsPair) {
    for (ColourMode mode : {ColourMode::EightColours, ColourMode::SixteenColours}) {
        const bool sixteen = mode == ColourMode::SixteenColours;
        for (int attribute = 0; attribute < 256; ++attribute) {
            SCOPED_TRACE("attribute " + std::to_string(attribute) + (sixteen ? " (16)" : " (8)"));
            const CellStyle style = styleOf(static_cast<std::uint8_t>(attribute), mode);
            ASSERT_GE(style.pair, 0);
            ASSERT_LT(style.pair, pairCount(mode));
            const PairColours colours = coloursOfPair(style.pair, mode);
            const int foreground = attribute & 15;
            const int expected = cursesOf[foreground & 7] + (sixteen ? (foreground & 8) : 0);
            EXPECT_EQ(colours.foreground, expected);
            EXPECT_EQ(colours.background, cursesOf[(attribute >> 4) & 7]);
            EXPECT_EQ(style.bold, !sixteen && (foreground & 8) != 0);
            EXPECT_EQ(style.blink, (attribute & 128) != 0);
            EXPECT_FALSE(style.reverse);
        }
        // Pair 0 is the terminal's default pair, set up as light grey on black.
        EXPECT_EQ(styleOf(0x07, mode).pair, 0);
    }
}

TEST(CellStyle, MonochromeRendering) {
    struct Case {
        std::uint8_t attribute;
        CellStyle style;
    };
    const Case cases[] = {
        {0x07, {0, false, false, false}}, // light grey on black
        {0x0F, {0, true, false, false}},  // white on black
        {0x70, {0, false, false, true}},  // black on light grey: the menu bar, the shadow
        {0xF0, {0, false, true, true}},   // the same, blinking
        {0x1F, {0, true, false, false}},  // white on blue stays light on dark
        {0x8E, {0, true, true, false}},   // blinking yellow
        {0x00, {0, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("attribute " + std::to_string(c.attribute));
        EXPECT_EQ(styleOf(c.attribute, ColourMode::Monochrome), c.style);
    }
}

} // namespace
} // namespace brevane
