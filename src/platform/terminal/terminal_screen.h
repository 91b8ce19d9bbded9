#pragma once
#include <array>
#include <string>
#include <vector>

#include "cell_style.h"
#include "platform/interfaces.h"
#include "screen_writer.h"
#include "terminfo_keys.h"

namespace brevane {

// The lines of the notice shown while the terminal is smaller than the
// program's screen, each at most 40 columns (or the given width when the
// terminal is narrower still); with the way out when Esc may leave it.
std::vector<std::string> sizeNotice(int columns, int lines, int width, bool leavable = false);

// The screen side of the real terminal: takes the terminal over with
// curses, shows the program's cell screen on it and gives it back. Only
// one may exist at a time, as there is only one terminal. Throws
// std::runtime_error, before anything is written to the terminal, when
// there is none or it cannot show the screen.
class TerminalScreen : public Display {
  public:
    TerminalScreen();
    ~TerminalScreen() override;
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    void show(const ScreenImage& image) override;
    // Takes the terminal's new size and draws the last image again.
    void followResize();
    void ringBell();
    // True while the terminal is too small and shows the notice instead of
    // the program's screen.
    bool showingNotice() const;
    // True until the program has taken its first key: a notice shown
    // before it can be left with Esc, as no work is lost.
    bool noticeLeavable() const { return noticeLeavable_; }
    // The program has taken a key; from now on the notice keeps waiting.
    void keepNoticeWaiting();
    // True when the terminal's characters arrive and are shown as UTF-8.
    bool utf8() const { return utf8_; }
    // What the terminal's entry says the keys the program uses send.
    std::vector<TerminfoKey> terminfoKeys() const;
    // Gives the terminal back as the shell had it; safe to call twice.
    void restore();

  private:
    // How a code page 437 code is handed to curses, and written.
    struct Glyph {
        wchar_t character = L' ';
        unsigned long attributes = 0; // A_ALTCHARSET for the line-drawing set
        bool lineDrawing = false;
        std::string bytes = " "; // in the terminal's encoding
    };

    void draw();
    void paint();
    void drawImage();
    void drawRow(int row);
    void drawNotice();
    bool lastCellChanged() const;
    void writeChanges();
    void writeRow(int row);
    void writeGap(int row, int column);
    int changedBlanks(int row, int column) const;
    void writeCell(int row, int column);
    Pen penOf(const Cell& cell) const;
    int cursorRow(int rowsShown) const;
    int cursorColumn() const;
    void placeCursor(int rowsShown);
    void setCursorVisible(bool visible);
    void setUpColours();
    void chooseColourMode();
    void setUpCharacters();

    ScreenImage image_;
    bool haveImage_ = false;
    // The cells last shown, so that only the changed ones are written;
    // false when the terminal shows something else (the notice).
    ScreenImage shown_;
    bool shownValid_ = false;
    ScreenWriter writer_;
    // False where writing the terminal's bottom right cell would scroll it.
    bool lastCellWritable_ = true;
    bool active_ = false;
    bool utf8_ = false;
    int cursorState_ = -1; // what curs_set was last given
    bool noticeLeavable_ = true;
    ColourMode mode_ = ColourMode::Monochrome;
    std::array<Glyph, 256> glyphs_{};
    std::array<CellStyle, 256> styles_{};
};

} // namespace brevane
