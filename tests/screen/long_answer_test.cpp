// A typed answer longer than the screen has room for: the echo stops at
// the last cell of row 24 and never scrolls the screen, and the answer is
// still the whole of what was typed.
#include <gtest/gtest.h>
#include <string>

#include "screen_fixture.h"

namespace brevane {
namespace {

// 600 characters at a field of 600 are taken whole; at a field of 599
// they are refused with the warning, as the field rules say.
TEST(LongAnswer, NeverScrollsTheScreen) {
    for (const int maximum : {600, 599}) {
        ScreenFixture f;
        f.fillPattern();
        const std::string topRow = f.text(1, 1, 80);
        const Cell row25 = f.cells()[24][0];
        f.state.windowLines[1] = "Sender?";
        f.run(std::string(600, 'S') + "<Enter>", [&] { f.ui.input.askText(maximum); });
        const ScreenImage& typed = f.headless.screensAtKeyWaits().at(600);
        EXPECT_EQ(textAt(typed, 1, 1, 80), topRow) << "the screen scrolled";
        EXPECT_EQ(textAt(typed, 24, 80, 1), "S") << "the echo reaches the last cell of row 24";
        EXPECT_EQ(cellAt(typed, 25, 1), row25) << "row 25 was written";
        if (maximum == 600) {
            EXPECT_EQ(f.state.inputLine, std::string(600, 'S'));
            EXPECT_EQ(f.headless.tunes().size(), 0u);
        } else {
            EXPECT_EQ(f.headless.tunes().size(), 1u) << "no warning for too long an answer";
        }
    }
}

std::string repeated(const std::string& key, int count) {
    std::string keys;
    for (int i = 0; i < count; ++i)
        keys += key;
    return keys;
}

// From column 70 of row 24, 11 digits fill columns 70 to 80; the 4 typed
// after them are not shown, and the first 4 rub-outs take those back.
TEST(LongAnswer, RubOutTakesUnshownFirst) {
    const struct {
        int rubOuts;
        std::string shown;
        int cursorRow, cursorColumn;
    } cases[] = {
        {0, std::string(11, '9'), 25, 1},
        {4, std::string(11, '9'), 25, 1},
        {6, std::string(9, '9') + "  ", 24, 79},
    };
    for (const auto& c : cases) {
        ScreenFixture f;
        f.state.choiceLimit = 99;
        f.ui.console.moveCursor(24, 70);
        EXPECT_TRUE(f.run(std::string(15, '9') + repeated("<Bksp>", c.rubOuts),
                          [&] { f.ui.input.askNumber(); }));
        EXPECT_EQ(textAt(f.atLastWait(), 24, 70, 11), c.shown) << c.rubOuts << " rub-outs";
        EXPECT_EQ(f.atLastWait().cursorRow, c.cursorRow) << c.rubOuts << " rub-outs";
        EXPECT_EQ(f.atLastWait().cursorColumn, c.cursorColumn) << c.rubOuts << " rub-outs";
        EXPECT_EQ(f.state.inputLine.size(), 15u - c.rubOuts);
    }
}

} // namespace
} // namespace brevane
