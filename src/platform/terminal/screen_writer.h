#pragma once
#include <string>
#include <string_view>

#include "cell_style.h"

namespace brevane {

// How a cell is drawn: its style, and whether its character is a letter of
// the terminal's line-drawing set.
struct Pen {
    CellStyle style;
    bool lineDrawing = false;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// Writes cells straight to the terminal with the strings of its terminfo
// entry, moving the cursor and changing the video attributes and colours
// only where they differ from what was written before. Curses paints the
// whole screen; this writes the few cells that change between two screens,
// at a small part of the cost of curses' comparison of every line. Use
// only while curses has the terminal set up.
class ScreenWriter {
  public:
    // Reads the strings of the running terminal's entry.
    void setUp(ColourMode mode, bool lineDrawingUsed);
    // Curses has written since: the cursor and the video attributes are unknown.
    void forget();
    // True when something was written since curses last wrote.
    bool wroteSince() const { return wrote_; }
    void moveTo(int row, int column);
    // True when the cursor is known to be on the row; then column() is its column.
    bool at(int row) const { return cursorKnown_ && row == row_; }
    int column() const { return column_; }
    // How many bytes moveTo would send.
    std::size_t moveCost(int row, int column) const;
    // True when a cell of this pen needs no change of attributes or colours.
    bool penIs(const Pen& pen) const { return penKnown_ && coloursKnown_ && pen == pen_; }
    // One cell's character, in the terminal's encoding, at the cursor.
    void put(const Pen& pen, std::string_view character);
    // True when count blanks of the pen are fewer bytes erased than
    // written: the terminal erases with the colours of the pen (or with
    // no colours at all) and the pen has no other attributes.
    bool erases(const Pen& pen, int count) const;
    // Blanks count cells from the cursor on, leaving the cursor where it is.
    void erase(const Pen& pen, int count);
    // Sends what was written to the terminal.
    void flush();
    // Gives the terminal back to curses: the attributes are those of an
    // empty cell, and curses knows so and where the cursor is. What curses
    // sends to get there is sent with its next output.
    void handBack(int row, int column);

  private:
    void setPen(const Pen& pen);
    void turnOff(const Pen& pen);
    void setColours(int pair);
    void append(const std::string& capability, int value);
    const std::string& move(int row, int column) const;
    std::string bestMove(int row, int column) const;

    ColourMode mode_ = ColourMode::Monochrome;
    bool lineDrawingUsed_ = false;
    std::string moveTo_, moveAlong_, moveDown_, erase_, normal_, bold_, blink_, reverse_,
        lineDrawingOn_, lineDrawingOff_;
    std::string foreground_, background_;
    bool toggledColours_ = false; // setf and setb number the colours blue-first
    bool erasesInColour_ = false;
    std::string pending_;
    bool wrote_ = false;
    bool cursorKnown_ = false;
    int row_ = 0, column_ = 0;
    struct Move {
        bool known;
        int fromRow, fromColumn, row, column;
        friend bool operator==(const Move&, const Move&) = default;
    };
    mutable Move lastMove_{false, -1, -1, -1, -1};
    mutable std::string lastMoveBytes_;
    bool penKnown_ = false;
    Pen pen_;
    bool coloursKnown_ = false;
    int foregroundColour_ = 0, backgroundColour_ = 0;
};

} // namespace brevane
