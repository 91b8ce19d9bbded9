/*
 * Tests the character-cell screen that the print, fill, recolour, save and restore calls work on.
 * Rows and columns count from 1, and each cell holds a character and an attribute byte. Most tests
 * write through one call and read the cells back from the screen image, often looking just outside
 * the written area as well, so that a spill is noticed. Writes beyond the edges must be cut off,
 * and saved areas pass through a caller's buffer of 16-bit words.
 */
#include "screen/cell_screen.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/screen_grid.h"

namespace brevane {
namespace {

TEST(TextAttribute, ForeBackAndBlink) {
    struct Case {
        int foreground, background, expected;
    };
    // The expected values follow one sum: foreground plus 16 times background, plus 112 when the
    // foreground is 16 or more, which turns its bit 4 into the blink bit. So 20 on 1 is 20 + 16 +
    // 112 = 148. Only the low byte is kept: 300 on 2 is 300 + 32 + 112 = 444, which gives 188.
    const Case cases[] = {
        {7, 0, 7},
        {0, 7, 112},
        {15, 1, 31},
        {20, 1, 148},
        {16, 0, 128},
        {31, 7, 255},
        {15, 7, 127},
        {0, 0, 0},
        // Out of range: the low byte of the same sum, never an index.
        {0, 16, 0},
        {1, 17, 17},
        {255, 0, 111},
        {300, 2, 188},
        {-1, 0, 255},
        {0, -1, 240},
        {100000, 0, (100000 + 112) & 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.foreground) + "," + std::to_string(c.background));
        EXPECT_EQ(textAttribute(c.foreground, c.background), c.expected);
    }
}

// Lets the tests pass the screen itself where the shared reader wants its image.
std::string textAt(const CellScreen& screen, int row, int column, int count) {
    return textAt(screen.image(), row, column, count);
}

TEST(CellScreen, CentredTextStart) {
    struct Case {
        int left, right;
        std::string text;
        int start;
    };
    // The start is half of left + right less half the length, each rounded down. ABCD in 1 to 80
    // starts at 40 - 2 = 38, one column left of an even split.
    const Case cases[] = {
        {1, 80, "ABCD", 38},           {26, 56, "ABCDEFGHI", 37}, {1, 80, "ABC", 39},
        {20, 59, "[ Main Menu ]", 33}, {20, 60, "X", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + ".." + std::to_string(c.right) + " " + c.text);
        CellScreen screen;
        screen.qprintc(3, c.left, c.right, c.text, 0x1E);
        EXPECT_EQ(textAt(screen, 3, c.start, static_cast<int>(c.text.size())), c.text);
        // The cell before the text must stay blank and keep attribute 7, so the call colours the
        // text alone and not the whole span.
        EXPECT_EQ(screen.cell(3, c.start - 1).character, ' ');
        EXPECT_EQ(screen.cell(3, c.start).attribute, 0x1E);
        EXPECT_EQ(screen.cell(3, c.start - 1).attribute, 7);
    }
}

TEST(CellScreen, PrintKeepsTheCursor) {
    CellScreen screen;
    screen.image().cursorRow = 4;
    screen.image().cursorColumn = 9;
    screen.qprint(10, 5, "HELLO", 0x2F);
    EXPECT_EQ(textAt(screen, 10, 4, 7), " HELLO ");
    EXPECT_EQ(screen.cell(10, 5).attribute, 0x2F);
    EXPECT_EQ(screen.cell(10, 9).attribute, 0x2F);
    EXPECT_EQ(screen.cell(10, 10).attribute, 7);
    EXPECT_EQ(screen.image().cursorRow, 4);
    EXPECT_EQ(screen.image().cursorColumn, 9);
    // Only the low byte of the attribute counts.
    screen.qprint(11, 1, "Z", 0x1234);
    EXPECT_EQ(screen.cell(11, 1).attribute, 0x34);
}

TEST(CellScreen, PrintWrapsPastColumn80) {
    CellScreen screen;
    // ABC fills columns 78 to 80 and DE goes on at column 1 of the next row with the same
    // attribute.
    screen.qprint(3, 78, "ABCDE", 0x70);
    EXPECT_EQ(textAt(screen, 3, 78, 3), "ABC");
    EXPECT_EQ(textAt(screen, 4, 1, 3), "DE ");
    EXPECT_EQ(screen.cell(4, 2).attribute, 0x70);
}

TEST(CellScreen, OffScreenWritesDropped) {
    CellScreen screen;
    // A copy of the untouched screen; comparing every cell with it finds a stray write wherever it
    // landed.
    const ScreenImage blank = screen.image();
    screen.qprint(26, 1, "LOST", 0x70);
    screen.qprint(-3, -10, "LOST", 0x70);
    screen.qfill(26, 1, 3, 10, 'X', 0x70);
    screen.qfill(1, 81, 3, 10, 'X', 0x70);
    screen.qattr(0, 0, 1, 1, 0x70);
    screen.qprintc(1, 1, 80, "", 0x70);
    screen.qprint(1, 1, "", 0x70);
    EXPECT_EQ(screen.image().cells, blank.cells);

    // The last row ends the screen: nothing wraps round to the top.
    screen.qprint(25, 79, "ABCD", 0x70);
    EXPECT_EQ(textAt(screen, 25, 79, 2), "AB");
    EXPECT_EQ(textAt(screen, 1, 1, 2), "  ");

    // A rectangle hanging over the edges keeps the part on the screen.
    screen.qfill(-1, 79, 4, 5, 'F', 0x4E);
    // The rectangle covers rows -1 to 2 and columns 79 to 83, of which rows 1 and 2 and columns 79
    // and 80 are on the screen.
    for (int row = 1; row <= 2; ++row)
        for (int column = 79; column <= 80; ++column) {
            EXPECT_EQ(screen.cell(row, column).character, 'F');
            EXPECT_EQ(screen.cell(row, column).attribute, 0x4E);
        }
    EXPECT_EQ(screen.cell(3, 79).character, ' ');
    EXPECT_EQ(screen.cell(1, 78).character, ' ');

    // A text starting left of column 1 loses its first characters; it does
    // not reach back into the row above.
    screen.qprint(5, -2, "ABCDEF", 0x1F);
    // A, B and C fall on columns -2, -1 and 0, so D is the first character shown, at column 1.
    EXPECT_EQ(textAt(screen, 5, 1, 4), "DEF ");
    EXPECT_EQ(textAt(screen, 4, 78, 3), "   ");

    // A very long text runs to the end of the screen and stops there.
    screen.qprint(1, 1, std::string(3000, 'W'), 0x1F);
    // 3000 characters are more than the 2000 cells of the screen.
    EXPECT_EQ(textAt(screen, 25, 80, 1), "W");
}

TEST(CellScreen, EmptyAreasWriteNothing) {
    struct Case {
        int rows, columns;
    };
    for (const Case& c : {Case{0, 10}, Case{10, 0}, Case{0, 0}, Case{-3, 5}, Case{5, -3}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns));
        CellScreen screen;
        const ScreenImage before = screen.image();
        screen.qfill(5, 5, c.rows, c.columns, 'X', 0x70);
        screen.qattr(5, 5, c.rows, c.columns, 0x70);
        // The pattern shows whether qsave stored anything, and it would also show up on the screen
        // if qrest copied a word out.
        std::vector<std::uint16_t> buffer(4, 0xABCD);
        screen.qsave(5, 5, c.rows, c.columns, buffer);
        screen.qrest(5, 5, c.rows, c.columns, buffer);
        EXPECT_EQ(screen.image().cells, before.cells);
        EXPECT_EQ(buffer, std::vector<std::uint16_t>(4, 0xABCD));
    }
}

TEST(CellScreen, FillCoversTheRectangle) {
    CellScreen screen;
    // Row 6 gets letters first, so that the recoloured cells beyond the fill can be seen to keep
    // their character.
    screen.qprint(6, 1, std::string(80, 'a'), 7);
    screen.qfill(5, 10, 3, 4, 219, 0x1E);
    screen.qattr(6, 12, 1, 5, 0x4F);
    // The loop reaches one cell past the written areas on each side. Fill and recolouring overlap
    // at row 6, columns 12 and 13: there the character is 219 and the attribute 0x4F. At column 15
    // the letter a stays and only its colour changes.
    for (int row = 4; row <= 8; ++row)
        for (int column = 9; column <= 17; ++column) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            bool filled = row >= 5 && row <= 7 && column >= 10 && column <= 13;
            bool recoloured = row == 6 && column >= 12 && column <= 16;
            int character = filled ? 219 : row == 6 ? 'a' : ' ';
            int attribute = recoloured ? 0x4F : filled ? 0x1E : 7;
            EXPECT_EQ(screen.cell(row, column).character, character);
            EXPECT_EQ(screen.cell(row, column).attribute, attribute);
        }
}

TEST(CellScreen, SaveBufferLayout) {
    CellScreen screen;
    screen.qprint(2, 3, "AB", 0x12);
    screen.qprint(3, 3, "CD", 0x34);
    std::vector<std::uint16_t> buffer(4);
    screen.qsave(2, 3, 2, 2, buffer);
    // Each word has the attribute in its high byte and the character in its low byte, row by row:
    // A is 0x41 and with attribute 0x12 gives 0x1241.
    EXPECT_EQ(buffer, (std::vector<std::uint16_t>{0x1241, 0x1242, 0x3443, 0x3444}));
}

TEST(CellScreen, SaveThenRestoreIsExact) {
    CellScreen screen;
    // Neighbouring cells get different characters and attributes, so a restore that is off by a
    // row or a column cannot pass unnoticed.
    for (int row = 1; row <= ScreenRows; ++row)
        for (int column = 1; column <= ScreenColumns; ++column)
            screen.qfill(row, column, 1, 1, (row * 31 + column) % 256,
                         (row * 7 + column * 5) % 256);
    const ScreenImage before = screen.image();

    struct Rect {
        int row, column, rows, columns;
    };
    // The last two rectangles hang over the bottom right and the top left corner.
    for (const Rect& r :
         {Rect{1, 1, 25, 80}, Rect{10, 20, 7, 40}, Rect{24, 70, 5, 20}, Rect{-2, -2, 6, 6}}) {
        SCOPED_TRACE(std::to_string(r.row) + "," + std::to_string(r.column));
        // The buffer has room for the full rectangle, the part off the screen included.
        std::vector<std::uint16_t> buffer(static_cast<std::size_t>(r.rows * r.columns));
        screen.qsave(r.row, r.column, r.rows, r.columns, buffer);
        // Overwrites the area first, so a restore that does nothing fails the comparison.
        screen.qfill(r.row, r.column, r.rows, r.columns, 'Q', 0x4F);
        screen.qrest(r.row, r.column, r.rows, r.columns, buffer);
        EXPECT_EQ(screen.image().cells, before.cells);
    }
}

} // namespace
} // namespace brevane
