#pragma once
#include <algorithm>
#include <array>

namespace brevane {

// The letter of the terminal's line-drawing set (the vt100 "alternate
// character set" that terminfo's acsc maps) that stands for a character,
// or 0 when the set has none like it. Outside a UTF-8 locale the frames
// and shades are drawn with these, so a window keeps its lines; the set
// has no double lines, so they become single ones.
struct LineDrawing {
    char32_t character;
    char letter;
};

inline constexpr auto lineDrawings = std::to_array<LineDrawing>({
    // lines and corners, single and double
    {U'─', 'q'},
    {U'═', 'q'},
    {U'│', 'x'},
    {U'║', 'x'},
    {U'┌', 'l'},
    {U'╔', 'l'},
    {U'╒', 'l'},
    {U'╓', 'l'},
    {U'┐', 'k'},
    {U'╗', 'k'},
    {U'╕', 'k'},
    {U'╖', 'k'},
    {U'└', 'm'},
    {U'╚', 'm'},
    {U'╘', 'm'},
    {U'╙', 'm'},
    {U'┘', 'j'},
    {U'╝', 'j'},
    {U'╛', 'j'},
    {U'╜', 'j'},
    // tees and crossings
    {U'├', 't'},
    {U'╠', 't'},
    {U'╞', 't'},
    {U'╟', 't'},
    {U'┤', 'u'},
    {U'╣', 'u'},
    {U'╡', 'u'},
    {U'╢', 'u'},
    {U'┬', 'w'},
    {U'╦', 'w'},
    {U'╤', 'w'},
    {U'╥', 'w'},
    {U'┴', 'v'},
    {U'╩', 'v'},
    {U'╧', 'v'},
    {U'╨', 'v'},
    {U'┼', 'n'},
    {U'╬', 'n'},
    {U'╪', 'n'},
    {U'╫', 'n'},
    // shades, block, arrows and signs
    {U'░', 'a'},
    {U'▒', 'a'},
    {U'▓', 'a'},
    {U'█', '0'},
    {U'►', '+'},
    {U'→', '+'},
    {U'◄', ','},
    {U'←', ','},
    {U'▲', '-'},
    {U'↑', '-'},
    {U'▼', '.'},
    {U'↓', '.'},
    {U'♦', '`'},
    {U'°', 'f'},
    {U'±', 'g'},
    {U'≤', 'y'},
    {U'≥', 'z'},
    {U'π', '{'},
    {U'£', '}'},
    {U'·', '~'},
    {U'∙', '~'},
    {U'•', '~'},
});

constexpr char lineDrawingLetter(char32_t character) {
    const auto found = std::find_if(lineDrawings.begin(), lineDrawings.end(),
                                    [&](const LineDrawing& d) { return d.character == character; });
    return found == lineDrawings.end() ? 0 : found->letter;
}

} // namespace brevane
