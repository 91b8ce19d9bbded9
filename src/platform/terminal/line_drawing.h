#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/code_page_437.h"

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
    return found == lineDrawings.end() ? '\0' : found->letter;
}

// How a code page 437 code is drawn: its Unicode form where the terminal
// shows UTF-8 and has it one column wide; otherwise a letter of the
// line-drawing set for lines, corners and shades, and an ASCII stand-in
// for the rest, so that a row never shifts.
struct ShownCharacter {
    char32_t character;
    bool lineDrawing; // a letter of the line-drawing set, not a character
    friend bool operator==(const ShownCharacter&, const ShownCharacter&) = default;
};

constexpr ShownCharacter shownCharacter(std::uint8_t code, bool utf8, bool oneColumn) {
    const char32_t unicode = codePage437[code];
    if (utf8 && oneColumn) return {unicode, false};
    if (!utf8)
        if (const char letter = lineDrawingLetter(unicode); letter != 0)
            return {U'\0' + letter, true};
    return {static_cast<char32_t>(asciiStandIn(code)), false};
}

} // namespace brevane
