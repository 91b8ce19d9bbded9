/*
 * Reads cells, rows and texts out of screen images with 1-based positions. Single-cell and row
 * readers go through one bounds-checked lookup, and the searches build on the row text.
 */
#include "screen_grid.h"

#include <stdexcept>

namespace brevane {

const Cell& cellAt(const ScreenImage& image, int row, int column) {
    if (row < 1 || row > ScreenRows || column < 1 || column > ScreenColumns)
        throw std::out_of_range("no cell at row " + std::to_string(row) + ", column " +
                                std::to_string(column));
    return image.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

std::string textRow(const ScreenImage& image, int row) {
    return textAt(image, row, 1, ScreenColumns);
}

std::string textAt(const ScreenImage& image, int row, int column, int count) {
    std::string out;
    // Checks the start even when count is 0 or less, so a wrong position throws instead of giving
    // an empty text.
    cellAt(image, row, column);
    // Stops at the right edge: column 78 with count 10 gives three characters.
    for (int c = column; c < column + count && c <= ScreenColumns; ++c)
        out += static_cast<char>(cellAt(image, row, c).character);
    return out;
}

int characterAt(const ScreenImage& image, int row, int column) {
    return cellAt(image, row, column).character;
}

int attributeAt(const ScreenImage& image, int row, int column) {
    return cellAt(image, row, column).attribute;
}

std::vector<int> attributeRow(const ScreenImage& image, int row) {
    std::vector<int> out;
    for (int c = 1; c <= ScreenColumns; ++c)
        out.push_back(attributeAt(image, row, c));
    return out;
}

bool screenHolds(const ScreenImage& image, std::string_view text) {
    // Rows are searched one at a time, so a text that continues on the next row is not found.
    for (int r = 1; r <= ScreenRows; ++r)
        if (textRow(image, r).find(text) != std::string::npos) return true;
    return false;
}

const ScreenImage* lastScreenWith(const std::vector<ScreenImage>& screens, std::string_view text) {
    // Walks backwards so the latest match wins. The pointer refers into the caller's vector and
    // lasts only as long as that element.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (screenHolds(*it, text)) return &*it;
    return nullptr;
}

const ScreenImage* firstScreenWith(const std::vector<ScreenImage>& screens, std::string_view text) {
    for (const ScreenImage& image : screens)
        if (screenHolds(image, text)) return &image;
    return nullptr;
}

std::string rowWith(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string row(ScreenColumns, ' ');
    // Later parts overwrite earlier ones. A text must end by column 80, or the row grows longer
    // than the screen.
    for (const auto& [column, text] : parts)
        row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return row;
}

} // namespace brevane
