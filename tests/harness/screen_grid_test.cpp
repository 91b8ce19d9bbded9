#include "support/screen_grid.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace brevane {
namespace {

// The readers count rows and columns from 1, reach the last row and
// column, and refuse a cell off the screen instead of reading another.
TEST(ScreenGrid, ReadsFromRowAndColumnOne) {
    ScreenImage image;
    image.cells[0][0] = {'A', 0x1F};
    image.cells[0][1] = {'B', 0x70};
    image.cells[24][79] = {'Z', 0x4E};
    EXPECT_EQ(textAt(image, 1, 1, 2), "AB");
    EXPECT_EQ(textRow(image, 1), "AB" + std::string(78, ' '));
    EXPECT_EQ(attributeAt(image, 1, 2), 0x70);
    EXPECT_EQ(characterAt(image, 25, 80), 'Z');
    EXPECT_EQ(textAt(image, 25, 79, 5), " Z"); // stops at the right edge
    std::vector<int> row = attributeRow(image, 1);
    ASSERT_EQ(row.size(), 80u);
    EXPECT_EQ(row[0], 0x1F);
    EXPECT_EQ(row[79], 7);
    EXPECT_THROW(attributeAt(image, 0, 1), std::out_of_range);
    EXPECT_THROW(textRow(image, 26), std::out_of_range);
    EXPECT_THROW(characterAt(image, 1, 81), std::out_of_range);
}

} // namespace
} // namespace brevane
