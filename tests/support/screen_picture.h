#pragma once
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen_image.h"

namespace brevane::testing {

// A rectangle of the screen, counted from row 1 and column 1 as the
// program counts them.
struct Region {
    int top = 1;
    int left = 1;
    int height = ScreenRows;
    int width = ScreenColumns;
};
// Whole rows of the screen, from the top one to the bottom one.
Region screenRows(int top, int bottom);

// Each row of the region as the PC shows it, in UTF-8 (frames in box
// drawing), without the blanks at its end.
std::vector<std::string> pictureOf(const ScreenImage& image, const Region& region);

// Which letter stands for which attribute in a map of attributes.
using Legend = std::vector<std::pair<char, int>>;
// Each cell's attribute as its letter; '?' where the legend has none.
std::vector<std::string> attributeMapOf(const ScreenImage& image, const Region& region,
                                        const Legend& legend);

// The region shows these lines, one a row (blanks at their ends do not
// count); on failure the message shows the expected and the shown
// picture side by side, the rows that differ marked.
::testing::AssertionResult looksLike(const ScreenImage& image, const Region& region,
                                     const std::vector<std::string>& text);
// The same, and its cells have the attributes of the map: a letter of
// the legend a cell, '.' or the end of a short line for any attribute.
::testing::AssertionResult looksLike(const ScreenImage& image, const Region& region,
                                     const std::vector<std::string>& text, const Legend& legend,
                                     const std::vector<std::string>& attributes);

} // namespace brevane::testing
