#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/screen_image.h"

namespace brevane {

// The attribute byte of a foreground 0-31 and a background 0-7; a
// foreground above 15 is the blinking form of foreground - 16. Values out
// of range are taken as the low byte of the result, never as an index.
int textAttribute(int foreground, int background);

// The 25 x 80 cell model of the PC text screen and the routines that write
// it directly, cell by cell, without moving the cursor. Rows and columns
// count from 1; cells outside the screen are neither written nor read
// (a save of such a cell keeps a blank).
class CellScreen {
  public:
    void qprint(int row, int column, std::string_view text, int attribute);
    void qprintc(int row, int leftColumn, int rightColumn, std::string_view text, int attribute);
    void qfill(int row, int column, int rows, int columns, int character, int attribute);
    void qattr(int row, int column, int rows, int columns, int attribute);
    // A buffer holds rows x columns cells, character in the low byte.
    void qsave(int row, int column, int rows, int columns, std::span<std::uint16_t> buffer) const;
    void qrest(int row, int column, int rows, int columns, std::span<const std::uint16_t> buffer);

    static int qprintcStart(int leftColumn, int rightColumn, std::size_t length);

    const Cell& cell(int row, int column) const;

    ScreenImage& image() { return image_; }
    const ScreenImage& image() const { return image_; }

  private:
    static bool onScreen(int row, int column);
    Cell* cellAt(int row, int column);
    ScreenImage image_;
};

} // namespace brevane
