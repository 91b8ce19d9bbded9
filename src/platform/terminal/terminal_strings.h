#pragma once
#include <functional>
#include <string>

#include "cell_style.h"
#include "glyph_table.h"

namespace brevane {

// Everything the screen writer needs to know of a terminal, read from its
// terminfo entry once at start: the strings that move the cursor, erase,
// set the video attributes and colours, take the terminal over and give it
// back, how it treats its last cell, and how each cell's character and
// colours are written. An empty string is one the terminal lacks.
struct TerminalStrings {
    // Moving the cursor: cup, hpa, cud1, cuf, cub1, cub, cr; whether a move
    // is safe with attributes on (msgr).
    std::string cursorAddress, columnAddress, cursorDown, cursorRight, cursorLeft, cursorLeftBy,
        carriageReturn;
    bool movesInAttributes = true;
    std::string cursorInvisible, cursorNormal; // civis, cnorm
    // Erasing: clear, ech; whether erased cells take the background colour (bce).
    std::string clearScreen, eraseCharacters;
    bool erasesInColour = false;
    // Scrolling a part of the screen: csr, ind, ri; or deleting and
    // inserting lines: dl1, dl, il1, il.
    std::string scrollRegion, scrollForward, scrollReverse;
    std::string deleteLine, deleteLines, insertLine, insertLines;
    // Video attributes: sgr0, bold, blink, rev; the line-drawing set: smacs,
    // rmacs, enacs.
    std::string normal, bold, blink, reverse;
    std::string lineDrawingOn, lineDrawingOff, lineDrawingEnable;
    // Colours: setaf and setab, or setf and setb, which number them blue-first.
    std::string foreground, background;
    bool blueFirstColours = false;
    // The last cell: a terminal with automatic margins (am) but without the
    // late wrap (xenl) scrolls when it is written, unless the margins are
    // turned off (rmam, smam) or the cell is pushed in by inserting before
    // it (ich1 or ich, or smir and rmir).
    bool autoMargins = false, wrapsLate = false;
    std::string autoMarginsOff, autoMarginsOn, insertCharacter, insertOn, insertOff;
    // Taking the terminal over and giving it back: smcup, rmcup, smkx, rmkx.
    std::string fullScreenOn, fullScreenOff, keypadOn, keypadOff;
    std::string bell;
    // How cells are shown on this terminal, in this locale.
    ColourMode colourMode = ColourMode::Monochrome;
    GlyphTable glyphs;
};

// The strings of the entry setupterm has read. With noColour (NO_COLOR
// set) or on a terminal of fewer than eight colours the screen is
// monochrome; oneColumn tells the characters a UTF-8 terminal shows one
// column wide.
TerminalStrings stringsOfEntry(bool utf8, bool noColour,
                               const std::function<bool(char32_t)>& oneColumn);

} // namespace brevane
