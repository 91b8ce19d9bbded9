#include "setup/colour_screen.h"

#include <gtest/gtest.h>

#include "support/headless_ui.h"
#include "support/screen_picture.h"

namespace brevane {
namespace {

struct ColourScreenFixture {
    HeadlessUi f{[] {
        Configuration c;
        c.promptColor = 31;
        c.textColor = 14;
        c.warningWindowColor = 1;
        c.menuWindowColor = 31;
        return c;
    }()};
    DraftWindowColours drafts = windowColoursOf(f.config);
    ColourScreen screen{f.ui.console, f.ui.windows, f.config, drafts};

    bool run(std::string_view keys) {
        return f.run(keys, [&] { screen.run(); });
    }
};

TEST(ColourScreen, LabelsMarkerAndHelp) {
    ColourScreenFixture s;
    EXPECT_TRUE(s.run(""));
    // The prompt and text colours in themselves, the window labels grey.
    EXPECT_EQ(s.f.attribute(9, 30), textAttribute(31, 0));
    EXPECT_EQ(s.f.attribute(10, 30), 14);
    EXPECT_EQ(s.f.attribute(11, 30), 7);
    EXPECT_TRUE(testing::looksLike(
        s.f.image(), testing::screenRows(9, 23),
        {
            "                           * Prompt Color",
            "                             Text Color",
            "                             Warning Windows",
            "                             Menus",
            "                             Alphanumeric Questions Windows",
            "                             Numeric Questions Window",
            "                             Informational Windows",
            "",
            "",
            "",
            "",
            "",
            "",
            "  Use up/down cursor to select option, left/right cursor to set colors.",
            "                        <Enter> when finished.",
        }));
    EXPECT_FALSE(s.f.image().cursorVisible);
}

TEST(ColourScreen, PromptColourWraps) {
    ColourScreenFixture s;
    EXPECT_FALSE(s.run("<Right><Enter>"));
    EXPECT_EQ(s.f.config.promptColor, 1); // 31 -> 1
    EXPECT_EQ(s.f.attribute(9, 30), 1);
    EXPECT_EQ(s.f.character(9, 28), ' '); // leaving the option blanks the marker
}

TEST(ColourScreen, ShowsThenSetsColour) {
    ColourScreenFixture s;
    // Up from the first option goes to the last, Down from the last to the first.
    EXPECT_TRUE(s.run("<Up>"));
    EXPECT_EQ(s.f.character(15, 28), '*');
    EXPECT_EQ(s.f.character(9, 28), ' ');

    ColourScreenFixture shown;
    EXPECT_TRUE(shown.run("<Down><Down><Left>"));
    // The sample of "Warning Windows" in its colour, nothing changed yet.
    EXPECT_EQ(shown.f.text(11, 32, 15), "Warning Windows");
    EXPECT_EQ(shown.f.attribute(10, 30), 1);
    EXPECT_EQ(shown.f.attribute(12, 48), 1);
    EXPECT_EQ(shown.drafts[0], 1);

    ColourScreenFixture changed;
    EXPECT_FALSE(changed.run("<Down><Down><Left><Left><Down><Enter>"));
    EXPECT_EQ(changed.f.config.warningWindowColor, 255); // 1 -> 255
    EXPECT_EQ(changed.f.config.menuWindowColor, 31);     // only shown options change
    EXPECT_EQ(changed.f.ui.windows.windowCount(), 0);
    // The sample closed over the labels it covered.
    EXPECT_EQ(changed.f.row(11), rowWith({{30, "Warning Windows"}}));
}

} // namespace
} // namespace brevane
