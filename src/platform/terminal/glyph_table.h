#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace brevane {

// How a code page 437 character is written to the terminal: its bytes in
// the terminal's encoding, or the terminal's character for a letter of
// its line-drawing set, which is shown only while that set is selected.
struct Glyph {
    std::string bytes = " ";
    bool lineDrawing = false;
    friend bool operator==(const Glyph&, const Glyph&) = default;
};

using GlyphTable = std::array<Glyph, 256>;

// The glyphs of every code: in UTF-8 the Unicode forms the terminal shows
// one column wide; elsewhere the line-drawing set, as the terminal's acsc
// string maps its letters, for lines, corners and shades, and an ASCII
// stand-in for the rest (and for a letter the terminal's set lacks).
GlyphTable glyphTable(bool utf8, std::string_view lineDrawingSet,
                      const std::function<bool(char32_t)>& oneColumn);

// A character in UTF-8.
std::string utf8Bytes(char32_t character);

} // namespace brevane
