#pragma once
#include <string>
#include <string_view>

#include "support/headless_ui.h"

namespace brevane {

// Window colours that differ from each other and from the screen's own,
// so a test can tell which kind of window covers a cell.
inline Configuration distinctColours() {
    Configuration config;
    config.promptColor = 11;                  // light cyan on black
    config.textColor = 10;                    // light green on black
    config.warningWindowColor = 0x4F;         // white on red
    config.menuWindowColor = 0x1F;            // white on blue
    config.alphaQuestionWindowColor = 0x2E;   // yellow on green
    config.numericQuestionWindowColor = 0x3F; // white on cyan
    config.infoWindowColor = 0x5E;            // yellow on magenta
    config.messageDelay = 3;
    return config;
}

// The screen layer on the headless platform, in distinct colours.
struct ScreenFixture : HeadlessUi {
    ScreenFixture() : HeadlessUi(distinctColours()) {}

    // A screen where every cell differs from its neighbours in character
    // and attribute, so a restore that is off by one cell shows.
    void fillPattern() {
        for (int r = 1; r <= ScreenRows; ++r)
            for (int c = 1; c <= ScreenColumns; ++c) {
                Cell& cell = ui.screen.image().cells[r - 1][c - 1];
                cell.character = static_cast<std::uint8_t>('!' + (r * 7 + c) % 90);
                cell.attribute = static_cast<std::uint8_t>((r * 13 + c * 3) % 256);
            }
    }
    using Cells = decltype(ScreenImage::cells);
    const Cells& cells() const { return ui.screen.image().cells; }
};

// The cells of a rectangle that do not match, as "row,column" (empty when
// all match), so a failure names the cells.
template <class Match>
std::string cellsNotMatching(const ScreenImage& image, int top, int left, int rows, int columns,
                             Match match) {
    std::string wrong;
    for (int r = top; r < top + rows; ++r)
        for (int c = left; c < left + columns; ++c)
            if (!match(cellAt(image, r, c)))
                wrong += std::to_string(r) + "," + std::to_string(c) + " ";
    return wrong;
}
inline std::string cellsNotColoured(const ScreenImage& image, int top, int left, int rows,
                                    int columns, int attribute) {
    return cellsNotMatching(image, top, left, rows, columns,
                            [&](const Cell& cell) { return cell.attribute == attribute; });
}
// Shadow cells are blanks in black on light grey.
inline std::string cellsNotShadow(const ScreenImage& image, int top, int left, int rows,
                                  int columns) {
    return cellsNotMatching(image, top, left, rows, columns, [](const Cell& cell) {
        return cell == Cell{' ', 112};
    });
}

} // namespace brevane
