#pragma once
#include <array>
#include <string>

#include "cell_style.h"
#include "platform/interfaces.h"

namespace brevane {

// The screen side of the real terminal: takes the terminal over with
// curses, shows the program's cell screen on it and gives it back. Only
// one may exist at a time, as there is only one terminal.
class TerminalScreen : public Display {
  public:
    TerminalScreen();
    ~TerminalScreen() override;
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    void show(const ScreenImage& image) override;
    // Takes the terminal's new size and draws the last image again.
    void followResize();
    // True when the terminal's characters arrive and are shown as UTF-8.
    bool utf8() const { return utf8_; }
    void ringBell();
    // True while the terminal is too small and shows the notice instead of
    // the program's screen.
    bool showingNotice() const;
    // Gives the terminal back as the shell had it; safe to call twice.
    void restore();

  private:
    void draw();
    void drawImage();
    void drawNotice();
    void placeCursor(int rowsShown);
    void setCursorVisible(bool visible);
    void setUpColours();
    void setUpCharacters();

    ScreenImage image_;
    bool haveImage_ = false;
    bool active_ = false;
    bool utf8_ = false;
    int cursorState_ = -1; // what curs_set was last given
    ColourMode mode_ = ColourMode::Monochrome;
    std::array<wchar_t, 256> shownAs_{};
};

} // namespace brevane
