#pragma once
#include <array>
#include <cstdint>

namespace brevane {

// Border characters (code page 437) of the frame styles 1 to FrameStyleCount;
// any other style draws no frame.
struct FrameCharacters {
    std::uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};

inline constexpr int FrameStyleCount = 5;

inline constexpr auto FrameStyles = std::to_array<FrameCharacters>({
    {218, 196, 191, 179, 192, 217}, // 1 single line
    {201, 205, 187, 186, 200, 188}, // 2 double line
    {214, 196, 183, 186, 211, 189}, // 3 double vertical, single horizontal
    {213, 205, 184, 179, 212, 190}, // 4 single vertical, double horizontal
    {17, 205, 187, 186, 200, 188},  // 5 double with a pointer in the top left corner
});
static_assert(FrameStyles.size() == FrameStyleCount);

} // namespace brevane
