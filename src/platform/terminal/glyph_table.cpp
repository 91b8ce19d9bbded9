#include "glyph_table.h"

#include "line_drawing.h"
#include "platform/code_page_437.h"

namespace brevane {

namespace {

// acsc lists pairs: a letter of the vt100 line-drawing set, then the
// character this terminal shows for it while the set is selected.
char terminalLetter(std::string_view lineDrawingSet, char letter) {
    // Stopping at i + 1 < size keeps an unpaired last letter from reading past the end; of
    // repeated letters the first pair counts.
    for (std::size_t i = 0; i + 1 < lineDrawingSet.size(); i += 2)
        if (lineDrawingSet[i] == letter) return lineDrawingSet[i + 1];
    return '\0';
}

} // namespace

std::string utf8Bytes(char32_t character) {
    std::string bytes;
    const auto byte = [&](unsigned value) { bytes += static_cast<char>(value); };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | (character >> 6));
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        // U+2500, for instance, becomes E2 94 80.
        byte(0xE0 | (character >> 12));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | (character >> 18));
        byte(0x80 | ((character >> 12) & 0x3F));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
    return bytes;
}

GlyphTable glyphTable(bool utf8, std::string_view lineDrawingSet,
                      const std::function<bool(char32_t)>& oneColumn) {
    GlyphTable glyphs;
    for (int code = 0; code < 256; ++code) {
        const auto pc = static_cast<std::uint8_t>(code);
        // Outside UTF-8 the && keeps oneColumn from being called.
        const ShownCharacter shown = shownCharacter(pc, utf8, utf8 && oneColumn(codePage437[pc]));
        Glyph& glyph = glyphs[pc];
        if (!shown.lineDrawing) {
            glyph.bytes = utf8Bytes(shown.character);
            continue;
        }
        const char letter = terminalLetter(lineDrawingSet, static_cast<char>(shown.character));
        if (letter == '\0')
            glyph.bytes = std::string(1, asciiStandIn(pc));
        else
            glyph = {std::string(1, letter), true};
    }
    return glyphs;
}

} // namespace brevane
