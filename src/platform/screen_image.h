#pragma once
#include <array>
#include <cstdint>

namespace brevane {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;

// One cell of the PC text screen: a code page 437 character and an
// attribute byte (foreground bits 0-3, background bits 4-6, blink bit 7).
struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 7;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// What a Display is handed to show: every cell and the cursor.
struct ScreenImage {
    std::array<std::array<Cell, ScreenColumns>, ScreenRows> cells{};
    int cursorRow = 1;    // 1-based
    int cursorColumn = 1; // 1-based
    bool cursorVisible = true;
};

} // namespace brevane
