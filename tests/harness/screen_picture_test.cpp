/*
 * Draws one small framed window straight into the cells of a ScreenImage and holds pictureOf and
 * looksLike to it. The first test gives pictures that match in text and attributes. The second
 * gives pictures that differ and looks for the telling parts of the failure message.
 */
#include "support/screen_picture.h"

#include <gtest/gtest.h>
#include <string>

namespace brevane::testing {
namespace {

// A small window at rows 2-4, columns 3-8: a single frame round "AB",
// the frame in one attribute, the inside in another.
ScreenImage framedWindow() {
    ScreenImage image;
    // The side bars are written in octal because a hex escape takes in every hex digit after it:
    // "\xB3AB" would be one character too large for a char, not a bar and two letters.
    const char* rows[] = {"\xDA\xC4\xC4\xC4\xC4\xBF", "\263AB  \263", "\xC0\xC4\xC4\xC4\xC4\xD9"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            const bool inside = r == 1 && c > 0 && c < 5;
            // Cells count from 0 and the window's rows and columns from 1, so r = 0, c = 0 fills
            // cells[1][2], which is row 2, column 3, the top left corner of Window.
            image.cells[r + 1][c + 2] = {static_cast<std::uint8_t>(rows[r][c]),
                                         static_cast<std::uint8_t>(inside ? 0x1F : 0x70)};
        }
    return image;
}

const Region Window{.top = 2, .left = 3, .height = 3, .width = 6};
const Legend Colours = {{'f', 0x70}, {'w', 0x1F}};

TEST(ScreenPicture, MatchesTextAndColours) {
    const ScreenImage image = framedWindow();
    EXPECT_EQ(pictureOf(image, Window), (std::vector<std::string>{"┌────┐", "│AB  │", "└────┘"}));
    EXPECT_TRUE(looksLike(image, Window, {"┌────┐", "│AB  │", "└────┘"}));
    EXPECT_TRUE(looksLike(image, Window, {"┌────┐", "│AB  │", "└────┘"}, Colours,
                          {"ffffff", "fwwwwf", "ff"}));
    // Full rows start at column 1, so the frame stands behind two blanks; the blanks right of it
    // need not be given.
    EXPECT_TRUE(looksLike(image, screenRows(1, 2), {"", "  ┌────┐"}));
}

// A picture that differs fails, and the message shows both pictures, the
// rows that differ marked, and what the legend lacks.
TEST(ScreenPicture, FailureShowsBoth) {
    const ScreenImage image = framedWindow();
    // In the last case the legend has no letter for 0x1F, which is 31, so the four inside cells
    // show as "?" and the first of them is named.
    const struct {
        const char* name;
        ::testing::AssertionResult result;
        std::vector<std::string> inMessage;
    } cases[] = {
        {"another letter",
         looksLike(image, Window, {"┌────┐", "│AC  │", "└────┘"}),
         {"rows 2-4, columns 3-8", "    ┌────┐   | ┌────┐", "  ! │AC  │   | │AB  │"}},
        {"a row too few",
         looksLike(image, Window, {"┌────┐", "│AB  │"}),
         {"  !          | └────┘"}},
        {"another attribute",
         looksLike(image, Window, {"┌────┐", "│AB  │", "└────┘"}, {{'f', 0x70}},
                   {"ffffff", "ffffff", "......"}),
         {"legend: f=112", "  ! ffffff   | f????f", "? is 31 first at row 3, column 4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.result);
        for (const std::string& part : c.inMessage)
            EXPECT_NE(std::string(c.result.message()).find(part), std::string::npos)
                << part << "\n"
                << c.result.message();
    }
}

} // namespace
} // namespace brevane::testing
