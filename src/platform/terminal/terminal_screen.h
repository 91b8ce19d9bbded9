#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/interfaces.h"
#include "screen_writer.h"
#include "terminal_strings.h"
#include "terminfo_keys.h"

namespace brevane {

// The lines of the notice shown while the terminal is smaller than the
// program's screen, each at most 40 columns (or the given width when the
// terminal is narrower still); with the way out when Esc may leave it.
std::vector<std::string> sizeNotice(int columns, int lines, int width, bool leavable = false);

// The screen side of the real terminal: reads the terminal's entry, sets
// its modes up, shows the program's cell screen on it through the screen
// writer and gives it back. Only one may exist at a time, as there is only
// one terminal. Throws std::runtime_error, before anything is written to
// the terminal, when there is none or it cannot show the screen.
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
    void draw();
    bool tooSmall() const;

    bool utf8_ = false;
    TerminalStrings strings_;
    std::unique_ptr<ScreenWriter> writer_;
    ScreenImage image_;
    bool haveImage_ = false;
    bool active_ = false;
    bool noticeLeavable_ = true;
};

} // namespace brevane
