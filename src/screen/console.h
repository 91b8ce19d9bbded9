#pragma once
#include <functional>
#include <string_view>

#include "cell_screen.h"
#include "platform/interfaces.h"

namespace brevane {

// Output at the cursor, and the program's one wait for a key and one
// pause. Both waits first hand the screen to the display, so a whole step
// appears at once.
class Console {
  public:
    // A hook sees every key before the reader does; it returns true when it
    // has taken the key (the F1/F2 actions), and the wait goes on.
    using KeyHook = std::function<bool(const Key&)>;

    Console(CellScreen& screen, Platform& platform) : screen_(screen), platform_(platform) {}

    void setColour(int foreground, int background);
    int attribute() const { return attribute_; }
    void moveCursor(int row, int column);
    void showCursor() { screen_.image().cursorVisible = true; }
    void hideCursor() { screen_.image().cursorVisible = false; }
    int cursorRow() const { return screen_.image().cursorRow; }
    int cursorColumn() const { return screen_.image().cursorColumn; }

    // Writes at the cursor in the current colours; the cursor wraps to the
    // next row after column 80 and the screen scrolls below row 25.
    void write(std::string_view text);
    void writeBlanks(int count);
    // Echoes a typed answer at the cursor. Unlike write it never scrolls
    // the screen: the echo stops after the last cell of row 24 (the bottom
    // of the prompt area), and what is typed beyond it is only counted, so
    // that rubOutEcho takes those back first.
    void echo(std::string_view typed);
    void rubOutEcho();
    void newLine();
    void cursorLeft();
    // Takes back the character left of the cursor: cursor-left, a blank,
    // cursor-left again.
    void rubOut();
    // Moves to column c of this row, or of the next row when already past it.
    void tab(int column);
    void clearScreen();

    Key waitForKey();
    bool keyWaiting() { return platform_.keyboard.keyWaiting(); }
    // Takes a waiting Esc, for a step the operator may stop while it runs.
    bool escapeTyped() { return platform_.keyboard.takeWaitingEscape(); }
    void pause(int seconds);
    // Shows the screen as it stands, without waiting (the last screen of
    // the run).
    void present();
    void setKeyHook(KeyHook hook) { keyHook_ = std::move(hook); }

  private:
    void advance();
    void scrollUp();

    CellScreen& screen_;
    Platform& platform_;
    int attribute_ = 7;
    int unechoed_ = 0; // typed characters past the last cell of the echo
    KeyHook keyHook_;
};

} // namespace brevane
