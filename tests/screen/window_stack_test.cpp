/*
 * Opens windows on a headless screen and compares whole grids of cells, so the checks cover what
 * lies around a window as well as inside it. Most tests fill the screen with a pattern, copy it,
 * open windows through handles and expect the copy back once the handles have closed them in
 * reverse order. The save offsets tell where each window's covered cells go: a window's own record
 * holds its start, and the record one past the top holds the start for the next window. Other
 * tests check frames, shadows, growing, titles and text at exact screen positions.
 */
#include "screen/window_stack.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "screen/frame_styles.h"
#include "screen_fixture.h"

namespace brevane {
namespace {

// Attribute bytes with the background in the high hex digit and the foreground in the low one:
// 0x1F is white on blue, and 112 (0x70) is black on light grey.
constexpr int Blue = 0x1F, Red = 0x4F, ShadowAttribute = 112;

struct WindowStackTest : ::testing::Test, ScreenFixture {
    WindowStack& windows = ui.windows;
};

TEST_F(WindowStackTest, NestedCloseExactly) {
    fillPattern();
    struct Open {
        // Same order as the arguments of openWindow. A shadow of 0 is none, 1 falls to the left
        // and 2 to the right; grow is 1 for a window that opens in steps.
        int top, left, height, width, attribute, frame, shadow, grow;
    };
    const Open opens[] = {
        {3, 10, 12, 50, Blue, 2, 2, 1}, // growing, shadow on the right
        {8, 4, 7, 30, Red, 1, 1, 0},    // overlapping, shadow on the left
        {1, 60, 25, 21, 0x2E, 5, 0, 1}, // reaching the screen's edges
    };
    std::vector<Cells> before;
    std::vector<OpenWindow> open;
    for (const Open& o : opens) {
        before.push_back(cells());
        // The vector moves its handles when it grows, so a moved-from handle must not close the
        // window it gave up.
        open.push_back(windows.openWindow(
            {o.top, o.left, o.height, o.width, o.attribute, o.frame, o.shadow, o.grow}));
        // Proves that opening changed the screen; otherwise the restore checks below would pass
        // with nothing drawn.
        EXPECT_NE(cells(), before.back());
        EXPECT_FALSE(ui.screen.image().cursorVisible);
    }
    EXPECT_EQ(windows.windowCount(), 3);
    for (int n = 3; n >= 1; --n) {
        // Destroying the newest handle closes the top window. Popping one by one fixes the order,
        // which a vector's own destruction does not promise.
        open.pop_back();
        EXPECT_EQ(windows.windowCount(), n - 1);
        EXPECT_EQ(cells(), before[static_cast<std::size_t>(n - 1)]) << "after closing window " << n;
    }
    EXPECT_TRUE(ui.screen.image().cursorVisible);
}

TEST_F(WindowStackTest, SaveOffsetsFollow) {
    EXPECT_EQ(windows.record(1).saveOffset, 0);
    const OpenWindow first = windows.openWindow({15, 20, 7, 40, Blue, 1, 0, 0});
    EXPECT_EQ(windows.record(1).saveOffset, 0);
    EXPECT_EQ(windows.record(2).saveOffset, 561); // 2 x 7 x 40 + 1
    {
        // These two handles go out of scope in reverse order, third before second, so the stack is
        // unwound from the top.
        const OpenWindow second = windows.openWindow({15, 20, 7, 40, Blue, 1, 2, 0});
        EXPECT_EQ(windows.record(3).saveOffset,
                  561 + 2 * 8 * 42 + 1); // shadow: one row, two columns more
        const OpenWindow third = windows.openWindow({15, 20, 7, 40, Blue, 1, 1, 0});
        EXPECT_EQ(windows.record(4).saveOffset, 561 + 673 + 673);
    }
    // The next window saves where the closed one did.
    const OpenWindow next = windows.openWindow({2, 2, 3, 10, Blue, 1, 0, 0});
    // The first window is still open, so the start stays at 561; the new one adds 2 x 3 x 10 + 1 =
    // 61.
    EXPECT_EQ(windows.record(2).saveOffset, 561);
    EXPECT_EQ(windows.record(3).saveOffset, 561 + 61);
}

// Which part of the screen a window with a shadow has changed.
enum class Part { Untouched, Window, Shadow };

// Checks the area around a 7 x 40 window at row 15, column 20, with a margin on all sides wide
// enough for a shadow on either side. A cell drawn too far out therefore fails as Untouched.
void expectShadowLayout(const WindowStackTest& t, const ScreenFixture::Cells& pattern,
                        auto partOf) {
    for (int row = 13; row <= 24; ++row)
        for (int column = 14; column <= 66; ++column) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            const Cell& cell = t.ui.screen.cell(row, column);
            switch (partOf(row, column)) {
            case Part::Window:
                // Only the colour is compared, because the frame and the inside hold different
                // characters.
                EXPECT_EQ(cell.attribute, Blue);
                break;
            case Part::Shadow:
                EXPECT_EQ(cell, (Cell{' ', ShadowAttribute}));
                break;
            case Part::Untouched:
                EXPECT_EQ(cell, pattern[row - 1][column - 1]);
                break;
            }
        }
}

TEST_F(WindowStackTest, ShadowRightAndBelow) {
    fillPattern();
    const Cells pattern = cells();
    OpenWindow window = windows.openWindow({15, 20, 7, 40, Blue, 1, 2, 0});
    // The shadow is the window moved one row down and two columns right, less the part the window
    // hides. Row 15 beside the window and columns 20-21 of row 22 thus keep the pattern.
    expectShadowLayout(*this, pattern, [](int row, int column) {
        if (row >= 15 && row <= 21 && column >= 20 && column <= 59) return Part::Window;
        if (row >= 16 && row <= 21 && (column == 60 || column == 61)) return Part::Shadow;
        if (row == 22 && column >= 22 && column <= 61) return Part::Shadow;
        return Part::Untouched;
    });
    // The saved rectangle is rows 15-22, columns 20-61: closing puts back
    // even the corners the shadow leaves alone.
    EXPECT_EQ(windows.record(2).saveOffset, 2 * 8 * 42 + 1);
    window.close();
    EXPECT_EQ(cells(), pattern);
}

TEST_F(WindowStackTest, ShadowLeftAndBelow) {
    fillPattern();
    const Cells pattern = cells();
    OpenWindow window = windows.openWindow({15, 20, 7, 40, Blue, 1, 1, 0});
    // The mirror image: the bottom shadow is still 40 columns wide but starts two columns left of
    // the window, at 18, and ends at 57.
    expectShadowLayout(*this, pattern, [](int row, int column) {
        if (row >= 15 && row <= 21 && column >= 20 && column <= 59) return Part::Window;
        if (row >= 16 && row <= 21 && (column == 18 || column == 19)) return Part::Shadow;
        if (row == 22 && column >= 18 && column <= 57) return Part::Shadow;
        return Part::Untouched;
    });
    // The saved rectangle now starts at column 18 and ends at 59, which is again 8 rows of 42
    // columns.
    EXPECT_EQ(windows.record(2).saveOffset, 2 * 8 * 42 + 1);
    window.close();
    EXPECT_EQ(cells(), pattern);
}

TEST_F(WindowStackTest, FrameCharacters) {
    struct Style {
        int style;
        int topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
    };
    const Style styles[] = {
        {1, 218, 196, 191, 179, 192, 217}, {2, 201, 205, 187, 186, 200, 188},
        {3, 214, 196, 183, 186, 211, 189}, {4, 213, 205, 184, 179, 212, 190},
        {5, 17, 205, 187, 186, 200, 188},
    };
    for (const Style& s : styles) {
        SCOPED_TRACE("style " + std::to_string(s.style));
        // Refilled for each style, so characters left by the previous box cannot satisfy the
        // checks.
        fillPattern();
        windows.drawBox(3, 5, 4, 6, Red, s.style); // rows 3-6, columns 5-10
        EXPECT_EQ(character(3, 5), s.topLeft);
        EXPECT_EQ(character(3, 6), s.horizontal);
        EXPECT_EQ(character(3, 9), s.horizontal);
        EXPECT_EQ(character(3, 10), s.topRight);
        EXPECT_EQ(character(4, 5), s.vertical);
        EXPECT_EQ(character(5, 10), s.vertical);
        EXPECT_EQ(character(6, 5), s.bottomLeft);
        EXPECT_EQ(character(6, 7), s.horizontal);
        EXPECT_EQ(character(6, 10), s.bottomRight);
        EXPECT_EQ(text(4, 6, 4), "    ");
        EXPECT_EQ(text(5, 6, 4), "    ");
        for (int row = 3; row <= 6; ++row)
            for (int column = 5; column <= 10; ++column)
                EXPECT_EQ(attribute(row, column), Red);
        // Just outside the box the pattern must survive. Its attribute at row 3, column 11 is 3 x
        // 13 + 11 x 3 = 72, which differs from Red (79).
        EXPECT_NE(attribute(3, 11), Red);
        EXPECT_NE(attribute(7, 5), Red);
    }
    // Styles outside 1 to 5 give a filled block with no frame, blank right up to its edges.
    for (int style : {0, 6, -1}) {
        SCOPED_TRACE("plain block " + std::to_string(style));
        fillPattern();
        windows.drawBox(3, 5, 4, 6, Red, style);
        for (int row = 3; row <= 6; ++row)
            EXPECT_EQ(text(row, 5, 6), "      ");
        EXPECT_EQ(attribute(3, 5), Red);
        EXPECT_EQ(attribute(6, 10), Red);
    }
}

TEST_F(WindowStackTest, ThinBoxesDrawNothing) {
    struct Size {
        int height, width;
    };
    for (const Size& s : {Size{2, 10}, Size{10, 2}, Size{1, 1}, Size{0, 30}}) {
        SCOPED_TRACE(std::to_string(s.height) + " x " + std::to_string(s.width));
        fillPattern();
        const Cells pattern = cells();
        OpenWindow window = windows.openWindow({5, 5, s.height, s.width, Red, 1, 0, 1});
        EXPECT_EQ(cells(), pattern);
        // A window that draws nothing still takes its place in the store: 2 x 10 needs 41, and 0 x
        // 30 still needs 1.
        EXPECT_EQ(windows.record(windows.windowCount() + 1).saveOffset,
                  windows.top().saveOffset + 2 * s.height * s.width + 1);
        // Opening changed no cell, so without this fill the check after closing would pass even if
        // nothing were restored.
        ui.screen.qfill(5, 5, s.height, s.width, 'X', 0x70);
        window.close();
        EXPECT_EQ(cells(), pattern);
    }
}

TEST_F(WindowStackTest, GrowsFromItsCentre) {
    // Columns x rows as the operator sees them: 8x3, 16x5, 24x7, 32x7, 40x7.
    const std::vector<Box> expected = {
        {17, 36, 3, 8}, {16, 32, 5, 16}, {15, 28, 7, 24}, {15, 24, 7, 32}, {15, 20, 7, 40},
    };
    // Each box keeps the window's centre, row 18 and between columns 39 and 40: the first covers
    // rows 17-19 and columns 36-43. Width grows by 8 a step, while height grows by 2 and stops at
    // 7 from the third box on.
    EXPECT_EQ(growingBoxes(15, 20, 7, 40), expected);

    // The grown window ends up the same as one drawn at once, shadow included.
    fillPattern();
    Cells atOnce;
    {
        // The inner block closes this window before the next one opens, so both are drawn over the
        // same pattern.
        const OpenWindow window = windows.openWindow({15, 20, 7, 40, Blue, 2, 2, 0});
        atOnce = cells();
    }
    const OpenWindow grown = windows.openWindow({15, 20, 7, 40, Blue, 2, 2, 1});
    EXPECT_EQ(cells(), atOnce);
}

TEST_F(WindowStackTest, GrowingEndsAnySize) {
    struct Size {
        int height, width;
    };
    // Sizes that fit no even step, such as 41 columns, must still end on the exact size, and zero
    // or negative ones must end at all.
    for (const Size& s : {Size{1, 80}, Size{25, 1}, Size{0, 10}, Size{10, 0}, Size{-4, 10},
                          Size{3, -20}, Size{8, 41}, Size{3, 30000}}) {
        SCOPED_TRACE(std::to_string(s.height) + " x " + std::to_string(s.width));
        std::vector<Box> boxes = growingBoxes(10, 30, s.height, s.width);
        // Calling back() on an empty vector is undefined, so the test has to stop here.
        ASSERT_FALSE(boxes.empty());
        if (s.height > 0 && s.width > 0) {
            EXPECT_EQ(boxes.back(), (Box{10, 30, s.height, s.width}));
        }
    }
}

TEST_F(WindowStackTest, TitlesOnBothBorders) {
    struct Case {
        int position;
        int row, column; // 0: nothing written
    };
    // Window rows 5-11, columns 20-59; a title of 4 characters.
    const Case cases[] = {{1, 5, 22},  {2, 5, 37},  {3, 5, 54}, {4, 11, 22},
                          {5, 11, 37}, {6, 11, 54}, {0, 0, 0},  {7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        // Opened afresh on each pass, so no title from an earlier position remains on the border.
        const OpenWindow window = windows.openWindow({5, 20, 7, 40, Blue, 1, 0, 0});
        const Cells frame = cells();
        windows.putWindowTitle(c.position, "ABCD");
        if (c.row == 0) {
            EXPECT_EQ(cells(), frame);
        } else {
            // Reads one cell more on each side: the frame's horizontal line (0xC4 = 196) must go
            // on right up to the title.
            EXPECT_EQ(text(c.row, c.column - 1, 6), std::string(1, '\xC4') + "ABCD" + '\xC4');
            EXPECT_EQ(attribute(c.row, c.column), Blue);
        }
    }
    const OpenWindow warning = windows.openWindow({15, 20, 3, 35, Red, 3, 2, 0});
    windows.putWindowTitle(1, "[ Warning! ]");
    EXPECT_EQ(text(15, 22, 12), "[ Warning! ]");
}

TEST_F(WindowStackTest, TextInsideTopWindow) {
    const OpenWindow below = windows.openWindow({5, 20, 7, 40, Blue, 1, 0, 0});
    const OpenWindow above = windows.openWindow({10, 10, 5, 30, Red, 1, 0, 0});
    windows.printInWindow(1, 2, "LEFT");
    // Centred between the left border and the column after the right one,
    // a column further right than a title would be.
    windows.printCentredInWindow(2, "ABCD");
    // Positions count from the top window's border: row 10 + 1, column 10 + 2. Measured from the
    // window below, the text would land at row 6, column 22.
    EXPECT_EQ(text(11, 12, 4), "LEFT");
    EXPECT_EQ(attribute(11, 12), Red);
    // Columns 23-26 leave 13 columns on each side within the window's columns 10-39.
    EXPECT_EQ(text(12, 23, 4), "ABCD");
    EXPECT_EQ(attribute(12, 23), Red);
}

TEST_F(WindowStackTest, CloseNoneOpenSaysSo) {
    ui.console.moveCursor(10, 5);
    ui.console.hideCursor();
    windows.closeWindow();
    EXPECT_EQ(windows.windowCount(), 0);
    // The message appears where the cursor stood, which then moves to the start of the next row
    // and is shown again.
    EXPECT_EQ(text(10, 5, 19), "NO WINDOW TO REMOVE");
    EXPECT_EQ(ui.console.cursorRow(), 11);
    EXPECT_EQ(ui.console.cursorColumn(), 1);
    EXPECT_TRUE(ui.screen.image().cursorVisible);
    // A later window still saves from the start of the store.
    const OpenWindow later = windows.openWindow({2, 2, 3, 10, Blue, 1, 0, 0});
    EXPECT_EQ(windows.top().saveOffset, 0);
}

TEST_F(WindowStackTest, FortyNestedRestore) {
    fillPattern();
    std::vector<Cells> before;
    std::vector<OpenWindow> open;
    // The remainders vary position, colour, frame, shadow and growth from window to window. Some
    // windows pass the screen's edges: from row 5, 24 rows would reach row 28.
    for (int n = 0; n < 40; ++n) {
        before.push_back(cells());
        // Full-screen windows with shadows need far more than 8001 saved cells.
        open.push_back(
            windows.openWindow({1 + n % 5, 1 + n % 7, 24, 78, n % 256, n % 6, n % 3, n % 2}));
    }
    EXPECT_EQ(windows.windowCount(), 40);
    for (int n = 40; n >= 1; --n) {
        open.pop_back();
        ASSERT_EQ(cells(), before[static_cast<std::size_t>(n - 1)]) << "after closing window " << n;
    }
}

// A handle closes its window once, whoever holds it last; a run ended by
// an exception leaves the window on the screen to be seen.
TEST_F(WindowStackTest, HandleClosesOnce) {
    fillPattern();
    const Cells pattern = cells();
    OpenWindow first = windows.openWindow({5, 20, 7, 40, Blue, 1, 0, 0});
    OpenWindow moved = std::move(first);
    // The move left this handle without a window, so closing it must not touch the one that moved
    // now holds.
    first.close();
    EXPECT_EQ(windows.windowCount(), 1);
    moved.close();
    moved.close();
    EXPECT_EQ(windows.windowCount(), 0);
    EXPECT_EQ(cells(), pattern);

    try {
        const OpenWindow shown = windows.openWindow({5, 20, 7, 40, Blue, 1, 0, 0});
        throw std::runtime_error("script ended");
    } catch (const std::runtime_error&) {
    }
    // Leaving the block normally would have closed the window and brought the count back to 0.
    EXPECT_EQ(windows.windowCount(), 1);
}

TEST_F(WindowStackTest, OffScreenRestores) {
    fillPattern();
    const Cells pattern = cells();
    {
        // Spans rows -3 to 36 and columns -10 to 109, past all four edges, so both drawing and
        // saving have to cope with cells that do not exist.
        const OpenWindow outer = windows.openWindow({-3, -10, 40, 120, Red, 2, 1, 1});
        const OpenWindow inner = windows.openWindow({20, 70, 10, 20, Blue, 1, 2, 0});
    }
    EXPECT_EQ(cells(), pattern);
}

} // namespace
} // namespace brevane
