/*
 * Keeps the text screen as an array of cells and changes rectangles or runs of it without using
 * the cursor. Callers give rows and columns from 1, and the routines turn them into indexes from 0
 * and skip cells off the screen. qsave and qrest work as a pair: the same rectangle and buffer
 * bring back what was there.
 */
#include "cell_screen.h"

namespace brevane {

int textAttribute(int foreground, int background) {
    // Foreground 20 on background 1 gives 20 + 16 + 112 = 148, which is 128 for blinking, 16 for
    // the background and 4 for the colour. The 112 lifts the 16 already in the foreground to 128.
    int value = foreground + 16 * background + (foreground > 15 ? 112 : 0);
    return value & 0xFF;
}

bool CellScreen::onScreen(int row, int column) {
    return row >= 1 && row <= ScreenRows && column >= 1 && column <= ScreenColumns;
}

Cell* CellScreen::cellAt(int row, int column) {
    return onScreen(row, column) ? &image_.cells[row - 1][column - 1] : nullptr;
}

const Cell& CellScreen::cell(int row, int column) const {
    // Static, so the reference handed out for a cell off the screen stays valid after the return.
    static const Cell outside{};
    return onScreen(row, column) ? image_.cells[row - 1][column - 1] : outside;
}

void CellScreen::qprint(int row, int column, std::string_view text, int attribute) {
    // A text that reaches past column 80 continues on the next row. The
    // part of a text that starts left of column 1 is off the screen; it
    // must not land at the end of the row above, outside the rectangle a
    // window has saved for itself.
    long rowStart = static_cast<long>(row - 1) * ScreenColumns;
    // Text "ABC" at row 5, column 79 starts at offset 398: A and B fill columns 79 and 80, and C
    // at offset 400 falls in row 6, column 1.
    long offset = rowStart + (column - 1);
    for (char c : text) {
        if (offset >= rowStart && offset >= 0 && offset < ScreenRows * ScreenColumns) {
            Cell& target = image_.cells[offset / ScreenColumns][offset % ScreenColumns];
            target.character = static_cast<std::uint8_t>(c);
            target.attribute = static_cast<std::uint8_t>(attribute & 0xFF);
        }
        ++offset;
    }
}

int CellScreen::qprintcStart(int leftColumn, int rightColumn, std::size_t length) {
    // The sum is formed in 8 bits, exact for all screen columns.
    int sum = (leftColumn + rightColumn) & 0xFF;
    // Ten characters between columns 1 and 80 start at 81 / 2 - 5 = 35. A text wider than its span
    // can start left of leftColumn, even below 1, where qprint drops the part that is off the
    // screen.
    return sum / 2 - static_cast<int>(length / 2);
}

void CellScreen::qprintc(int row, int leftColumn, int rightColumn, std::string_view text,
                         int attribute) {
    if (text.empty()) return;
    qprint(row, qprintcStart(leftColumn, rightColumn, text.size()), text, attribute);
}

void CellScreen::qfill(int row, int column, int rows, int columns, int character, int attribute) {
    // Unlike qprint, a rectangle that passes column 80 is cut off there and does not continue on
    // the next row.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (Cell* target = cellAt(row + r, column + c)) {
                target->character = static_cast<std::uint8_t>(character & 0xFF);
                target->attribute = static_cast<std::uint8_t>(attribute & 0xFF);
            }
}

void CellScreen::qattr(int row, int column, int rows, int columns, int attribute) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (Cell* target = cellAt(row + r, column + c))
                target->attribute = static_cast<std::uint8_t>(attribute & 0xFF);
}

void CellScreen::qsave(int row, int column, int rows, int columns,
                       std::span<std::uint16_t> buffer) const {
    std::size_t i = 0;
    // Cells off the screen take up a buffer place too, which keeps the places in step with qrest.
    // A buffer too short for the rectangle ends the copying early.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns && i < buffer.size(); ++c, ++i) {
            const Cell& source = cell(row + r, column + c);
            // The letter A (65) in attribute 7 is stored as 7 * 256 + 65 = 1857.
            buffer[i] = static_cast<std::uint16_t>(source.character | (source.attribute << 8));
        }
}

void CellScreen::qrest(int row, int column, int rows, int columns,
                       std::span<const std::uint16_t> buffer) {
    std::size_t i = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns && i < buffer.size(); ++c, ++i)
            if (Cell* target = cellAt(row + r, column + c)) {
                target->character = static_cast<std::uint8_t>(buffer[i] & 0xFF);
                target->attribute = static_cast<std::uint8_t>(buffer[i] >> 8);
            }
}

} // namespace brevane
