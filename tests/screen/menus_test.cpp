/*
 * Plays scripted keys into menus on a headless screen and compares cells, answers and shared state
 * with literal values. Each call goes through run, which gives true when the keys run out with the
 * menu still waiting and false once the menu has ended. A script without a closing Enter or Esc
 * therefore leaves an open menu to look at in atLastWait, while a finished one shows what the menu
 * left behind. The restore tests have to take their snapshot before run.
 */
#include "screen/menus.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace brevane {
namespace {

// Kept apart from the gtest class so that a loop can build a fresh screen for each case.
struct MenuScreen : ScreenFixture {
    void setItems(std::initializer_list<std::string> items) {
        int i = 0;
        for (const std::string& item : items)
            state.windowLines[static_cast<std::size_t>(++i)] = item;
        state.windowLineCount = i;
    }
    // The main menu with the bar first on `first`; its answer in choice.
    void mainMenu(int first) {
        choice = ui.menus.choose("[ Main Menu ]",
                                 {"Run TEXT MARSgrams from KEYBOARD",
                                  "Run NMAT ONE MARSgrams from KEYBOARD",
                                  "Run MARSgrams from a FILE", "Enter SETUP", "Exit"},
                                 first);
    }
    // The tests expect 0 for Esc and 1 to 5 for an item, so -1 cannot pass for an answer.
    int choice = -1;
    // The rows whose inside is lit, as seen at the last key wait.
    std::vector<int> litRows(int top, int left, int width) const {
        // Covers the five item rows under the top border, 16 to 20 for a menu at row 15. A row
        // counts only when its whole inside is lit, and a list is returned so that a second lit
        // row fails the comparison too.
        std::vector<int> rows;
        for (int row = top + 1; row < top + 6; ++row)
            if (cellsNotColoured(atLastWait(), row, left + 1, 1, width - 2, HighlightAttribute)
                    .empty())
                rows.push_back(row);
        return rows;
    }
};

struct MenusTest : ::testing::Test, MenuScreen {
    // The pattern in the text area over a blank prompt area: the screen a
    // menu leaves behind, whatever the prompt area held before.
    Cells patternOverBlankPrompt() {
        fillPattern();
        ui.messages.usePromptArea();
        ui.messages.clearArea();
        const Cells expected = cells();
        // The prompt area is filled again after the snapshot, so a menu passes only if it blanks
        // that area itself.
        fillPattern();
        return expected;
    }
};

TEST_F(MenusTest, MainMenuLayout) {
    EXPECT_TRUE(run("", [&] { mainMenu(0); }));
    const ScreenImage& shown = atLastWait();

    // The longest item has 36 characters; a border and a blank on each side make 40 columns, and
    // five items with two borders make 7 rows.
    EXPECT_EQ(characterAt(shown, 15, 20), 218); // rows 15-21, columns 20-59
    EXPECT_EQ(characterAt(shown, 15, 59), 191);
    EXPECT_EQ(characterAt(shown, 21, 20), 192);
    EXPECT_EQ(characterAt(shown, 21, 59), 217);
    EXPECT_EQ(textAt(shown, 15, 32, 15), std::string(1, '\xC4') + "[ Main Menu ]" + '\xC4');
    EXPECT_EQ(textAt(shown, 16, 24, 32), "Run TEXT MARSgrams from KEYBOARD");
    EXPECT_EQ(textAt(shown, 17, 22, 36), "Run NMAT ONE MARSgrams from KEYBOARD");
    EXPECT_EQ(textAt(shown, 20, 38, 4), "Exit");
    EXPECT_EQ(textAt(shown, 22, 1, 80), std::string(80, ' '));
    EXPECT_FALSE(shown.cursorVisible);

    // The bar covers the whole inside of the first row, the border keeps its colour.
    EXPECT_EQ(cellsNotColoured(shown, 16, 21, 1, 38, HighlightAttribute), "");
    EXPECT_EQ(attributeAt(shown, 16, 20), config.menuWindowColor);
    EXPECT_EQ(attributeAt(shown, 16, 59), config.menuWindowColor);
    EXPECT_EQ(cellsNotColoured(shown, 17, 20, 5, 40, config.menuWindowColor), "");
    EXPECT_EQ(cellsNotColoured(shown, 15, 20, 1, 40, config.menuWindowColor), "");
    EXPECT_EQ(state.menuChoice, 1);
}

TEST_F(MenusTest, BarMovesAndWrapsAround) {
    struct Case {
        int start;
        std::string script;
        int choice;
    };
    // The bar wraps at both ends: from 3, three downs go to 4, 5 and 1. H, K, P and M have the
    // codes 72, 75, 80 and 77, which are the scan codes of up, left, down and right.
    const Case cases[] = {
        {1, "<Enter>", 1},
        {0, "<Enter>", 1},
        {5, "<Down><Enter>", 1},
        {1, "<Up><Enter>", 5},
        {1, "<Up><Up><Enter>", 4},
        {3, "<Down><Down><Down><Enter>", 1},
        // Arrows, keypad digits, + and -.
        {3, "<Up><Enter>", 2},
        {3, "<Left><Enter>", 2},
        {3, "-<Enter>", 2},
        {3, "8<Enter>", 2},
        {3, "4<Enter>", 2},
        {3, "<Down><Enter>", 4},
        {3, "<Right><Enter>", 4},
        {3, "+<Enter>", 4},
        {3, "2<Enter>", 4},
        {3, "6<Enter>", 4},
        // Capital letters sharing the arrows' scan codes move the bar too.
        {3, "H<Enter>", 2},
        {3, "K<Enter>", 2},
        {3, "P<Enter>", 4},
        {3, "M<Enter>", 4},
        // Nothing else does, lower-case letters and first letters included.
        {3, "p<Enter>", 3},
        {3, "h<Enter>", 3},
        {3, "E<Enter>", 3},
        {3, "5<Enter>", 3},
        {3, "<F1><F2><Tab> <Enter>", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.script);
        MenuScreen f;
        EXPECT_FALSE(f.run(c.script, [&] { f.mainMenu(c.start); }));
        EXPECT_EQ(f.choice, c.choice);
        EXPECT_EQ(f.state.escapePressed, 0);
        // Ignored keys must have been read as well; one left over would mean that the menu ended
        // too early.
        EXPECT_EQ(f.headless.keysLeft(), 0u);
    }
}

TEST_F(MenusTest, BarFollowsTheChoice) {
    EXPECT_TRUE(run("<Down>", [&] { mainMenu(1); }));
    EXPECT_EQ(litRows(15, 20, 40), std::vector<int>{17});
    EXPECT_EQ(attributeAt(atLastWait(), 16, 30), config.menuWindowColor);

    MenuScreen up;
    EXPECT_TRUE(up.run("<Up>", [&] { up.mainMenu(1); }));
    EXPECT_EQ(up.litRows(15, 20, 40), std::vector<int>{20});
}

TEST_F(MenusTest, EscKeepsChoiceAndRestores) {
    const Cells pattern = patternOverBlankPrompt();
    EXPECT_FALSE(run("<Down><Esc>", [&] { mainMenu(2); }));
    EXPECT_EQ(choice, 0);
    // Esc shows in the returned 0 and in escapePressed. menuChoice still holds 3, the bar's last
    // place, so it cannot tell a caller that the menu was given up.
    EXPECT_EQ(state.menuChoice, 3);
    EXPECT_EQ(state.escapePressed, 1);
    EXPECT_EQ(cells(), pattern);
    EXPECT_EQ(state.menuTitle, "");
    EXPECT_EQ(ui.windows.windowCount(), 0);
    EXPECT_TRUE(ui.screen.image().cursorVisible);
}

TEST_F(MenusTest, EnterRestoresEmptiesTitle) {
    const Cells pattern = patternOverBlankPrompt();
    EXPECT_FALSE(run("<Down><Enter>", [&] { mainMenu(1); }));
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(cells(), pattern);
    EXPECT_EQ(state.menuTitle, "");
    EXPECT_EQ(state.areaTop, 13); // the prompt area stays selected
    EXPECT_EQ(state.areaBottom, 24);
}

TEST_F(MenusTest, OddWidthsRoundToEven) {
    struct Case {
        int itemLength, left;
    };
    // The left column is 40 less half the width, rounded to even: 19 characters give width 23 and
    // 28.5, so 28; 21 give width 25 and 27.5, also 28. An item of 74 gives width 78 and column 1.
    for (const Case& c : {Case{19, 28}, Case{21, 28}, Case{20, 28}, Case{18, 29}, Case{74, 1}}) {
        SCOPED_TRACE(c.itemLength);
        MenuScreen f;
        const std::string item(static_cast<std::size_t>(c.itemLength), 'I');
        EXPECT_TRUE(f.run("", [&] { f.ui.menus.choose("", {item.c_str(), "Two"}, 1); }));
        int width = c.itemLength + 4;
        EXPECT_EQ(characterAt(f.atLastWait(), 15, c.left), 218);
        EXPECT_EQ(characterAt(f.atLastWait(), 18, c.left + width - 1), 217);
    }
}

TEST_F(MenusTest, PlacedMenuOwnColoursFrame) {
    fillPattern();
    const Cells pattern = cells();
    setItems({"One", "Two", "Three"});
    MenuPlacement placement;
    placement.top = 3;
    placement.left = 10;
    placement.width = 30;
    placement.windowAttribute = 0x2E;
    placement.highlightAttribute = 0x4E;
    placement.frameStyle = 2;
    placement.shadowStyle = 2;
    placement.growFlag = 1;
    state.menuChoice = 3;
    EXPECT_FALSE(run("+<Enter>", [&] { ui.menus.runMenu(placement); }));
    EXPECT_EQ(state.menuChoice, 1);

    const ScreenImage& shown = atLastWait();
    EXPECT_EQ(characterAt(shown, 3, 10), 201);
    EXPECT_EQ(cellsNotColoured(shown, 4, 11, 1, 28, 0x4E), "");
    // Row 6 held the bar when the menu opened on item 3, so this also shows that the bar's old row
    // gets its colour back.
    EXPECT_EQ(cellsNotColoured(shown, 6, 11, 1, 28, 0x2E), "");
    // The menu covers rows 3 to 7 and columns 10 to 39. Its shadow is two columns wide on the
    // right and one row high below, starting two columns in from the left edge.
    EXPECT_EQ(cellsNotShadow(shown, 4, 40, 3, 2), "");
    EXPECT_EQ(cellsNotShadow(shown, 8, 12, 1, 30), "");
    EXPECT_EQ(cells(), pattern);
}

} // namespace
} // namespace brevane
