#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_image.h"

namespace brevane {

// The screen as a test reads it: two grids, the text and the attributes,
// both counted from row 1 and column 1 as the program counts them. A cell
// outside the 25 x 80 screen throws std::out_of_range, so a test that
// looks in the wrong place fails instead of reading a neighbour.

const Cell& cellAt(const ScreenImage& image, int row, int column);
// The 80 characters of a row.
std::string textRow(const ScreenImage& image, int row);
// count characters of a row from a column (fewer at the right edge).
std::string textAt(const ScreenImage& image, int row, int column, int count);
int characterAt(const ScreenImage& image, int row, int column);
int attributeAt(const ScreenImage& image, int row, int column);
// The 80 attributes of a row.
std::vector<int> attributeRow(const ScreenImage& image, int row);

// True when a row of the screen contains the text.
bool screenHolds(const ScreenImage& image, std::string_view text);
// The last (or first) of the screens that holds the text; null when none.
const ScreenImage* lastScreenWith(const std::vector<ScreenImage>& screens, std::string_view text);
const ScreenImage* firstScreenWith(const std::vector<ScreenImage>& screens, std::string_view text);

// Texts placed at 1-based columns of an 80-character row of blanks.
std::string rowWith(std::initializer_list<std::pair<int, std::string>> parts);

} // namespace brevane
