#pragma once
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "platform/screen_image.h"
#include "terminal_output.h"
#include "terminal_strings.h"

namespace brevane {

struct TerminalSize {
    int rows = 24;
    int columns = 80;
};

// Paints every frame the terminal shows: the program's cell screen, whole
// the first time, after a resize or a failed write, and then only the
// cells that change; the notice shown while the terminal is too small; and
// the terminal's hand-over at the start and the end. It knows the terminal
// only by its strings, its size and the sink that takes the bytes, so it
// runs alone in a test.
class ScreenWriter {
  public:
    ScreenWriter(const TerminalStrings& strings, TerminalSize size, OutputSink sink);

    // Takes the terminal over (its full-screen mode, the keypad's
    // application mode); the bytes go out with the first frame, so that
    // the whole first screen is one write.
    void start();
    // The terminal has a new size and its contents are unknown.
    void resize(TerminalSize size);
    TerminalSize size() const { return size_; }
    // Shows the image in the top left 80 x 25 cells (as many rows as fit).
    void show(const ScreenImage& image);
    // Shows lines of text in the terminal's own colours, on a cleared screen.
    void showNotice(const std::vector<std::string>& lines);
    void ringBell();
    // Gives the terminal back; a blank screen (the program's last, on
    // Exit) is cleared in the terminal's own colours with the cursor at
    // the top left. Safe to call twice.
    void finish();
    // What gives the terminal back from any screen, for a signal handler.
    std::string resetSequence() const;

  private:
    using Row = std::array<Cell, ScreenColumns>;

    void paintWhole();
    void writeChanges();
    void moveRows();
    int movedRows(int row, int shift) const;
    bool worthScrolling(int top, int bottom, int shift, int moved) const;
    void scroll(int top, int bottom, int shift);
    bool movesLines() const;
    bool toBottom(int bottom, int shift) const;
    void takeEmptyPen(int first, int count);
    int scrollCost(int bottom, int distance) const;
    std::string lineStrings(const std::string& one, const std::string& many, int count) const;
    void moveLines(int top, int bottom, int shift);
    bool scrolledInEmpty() const;
    int rowCost(int row) const;
    bool rowKnown(int row) const { return known_[row].all(); }
    std::string fullScrollRegion() const;
    void writeRow(int row);
    bool writeBlanks(int row, int& column, int& writtenBlanksEnd);
    void writeGap(int row, int column);
    int changedBlanks(int row, int column) const;
    bool changed(int row, int column) const;
    void writeCell(int row, int column);
    void writeLastCell(int row);
    bool lastCell(int row, int column) const;
    Pen penOf(const Cell& cell) const;
    void placeCursor();
    void setCursorVisible(bool visible);
    int rowsShown() const;
    void send();
    std::string giveBack(bool blankScreen) const;

    const TerminalStrings& strings_;
    TerminalSize size_;
    TerminalOutput output_;
    std::array<Pen, 256> pens_;
    // Which codes are blanks, and about the bytes of each code's glyph.
    std::array<bool, 256> blanks_{};
    std::array<int, 256> glyphBytes_{};
    ScreenImage image_;
    // The cells the terminal shows; a cell not known must be written.
    ScreenImage shown_;
    std::array<std::bitset<ScreenColumns>, ScreenRows> known_;
    bool shownValid_ = false;
    bool started_ = false, sentAny_ = false, finished_ = false;
    int cursorState_ = -1; // unknown, hidden, shown
};

} // namespace brevane
