#include "terminal_screen.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <curses.h>
#include <langinfo.h>
#include <stdexcept>
#include <string_view>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

#include "code_page_437.h"
#include "terminal_rescue.h"

namespace brevane {

namespace {

constexpr int NeededColumns = 80;
constexpr int NeededLines = 24;
// Each part starts a line of its own where the terminal is wide enough.
constexpr std::string_view SizeNotice[] = {"Brevane needs a terminal of at least 80 x 24;",
                                           "please enlarge it."};

bool terminalTooSmall() {
    return COLS < NeededColumns || LINES < NeededLines;
}

bool noColourWanted() {
    const char* value = std::getenv("NO_COLOR");
    return value != nullptr && *value != '\0';
}

// A terminfo string without its padding marks ("$<5>"), for writing raw.
std::string capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    std::string bytes;
    for (std::string_view rest = value; !rest.empty();) {
        if (rest.starts_with("$<") && rest.find('>') != std::string_view::npos) {
            rest.remove_prefix(rest.find('>') + 1);
            continue;
        }
        bytes += rest.front();
        rest.remove_prefix(1);
    }
    return bytes;
}

// What endwin would send, prepared now so that a signal handler can send it.
std::string resetSequence() {
    std::string bytes = capability("sgr0") + capability("cnorm") + capability("rmkx");
    const std::string leaveFullScreen = capability("rmcup");
    if (leaveFullScreen.empty()) {
        if (const char* move = tigetstr("cup");
            move != nullptr && move != reinterpret_cast<const char*>(-1))
            bytes += tiparm(move, LINES - 1, 0);
        bytes += "\r\n";
    }
    return bytes + leaveFullScreen;
}

// The notice, broken at blanks into lines no wider than the terminal.
std::vector<std::string> wrapNotice(int width) {
    std::vector<std::string> lines;
    for (std::string_view rest : SizeNotice) {
        lines.emplace_back();
        while (!rest.empty()) {
            const auto blank = rest.find(' ');
            const std::string_view word = rest.substr(0, blank);
            rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
            if (!lines.back().empty() &&
                static_cast<int>(lines.back().size() + 1 + word.size()) > width)
                lines.emplace_back();
            if (!lines.back().empty()) lines.back() += ' ';
            lines.back() += word;
        }
    }
    return lines;
}

} // namespace

TerminalScreen::TerminalScreen() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("Brevane must be started in a terminal.");
    std::setlocale(LC_ALL, "");
    saveShellState();
    // newterm rather than initscr: an unknown TERM becomes an error the
    // program reports, where initscr would end the process by itself.
    if (newterm(nullptr, stdout, stdin) == nullptr) {
        const char* type = std::getenv("TERM");
        throw std::runtime_error(std::string("cannot use the terminal type \"") +
                                 (type ? type : "") + "\".");
    }
    active_ = true;
    // The input is read byte by byte by the program itself, never by curses,
    // which would otherwise hold back output while keys are waiting.
    typeahead(-1);
    raw(); // Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are keys, not signals or flow control
    noecho();
    nonl();
    // The keypad's application mode, so its keys can be told from the digits.
    putp(capability("smkx").c_str());
    setUpColours();
    setUpCharacters();
    armTerminalRescue(resetSequence());
}

TerminalScreen::~TerminalScreen() {
    restore();
}

void TerminalScreen::restore() {
    if (!active_) return;
    active_ = false;
    putp(capability("rmkx").c_str());
    endwin();
    disarmTerminalRescue();
}

void TerminalScreen::setUpColours() {
    mode_ = ColourMode::Monochrome;
    if (noColourWanted() || !has_colors() || start_color() == ERR) return;
    if (COLORS >= 16 && COLOR_PAIRS >= pairCount(ColourMode::SixteenColours))
        mode_ = ColourMode::SixteenColours;
    else if (COLORS >= 8 && COLOR_PAIRS >= pairCount(ColourMode::EightColours))
        mode_ = ColourMode::EightColours;
    else
        return;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int pair = 1; pair < pairCount(mode_); ++pair) {
        const PairColours colours = coloursOfPair(pair, mode_);
        init_pair(static_cast<short>(pair), static_cast<short>(colours.foreground),
                  static_cast<short>(colours.background));
    }
}

// Each code's Unicode form where the terminal can show it in one column,
// otherwise its ASCII stand-in, so that a row never shifts.
void TerminalScreen::setUpCharacters() {
    utf8_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    for (int code = 0; code < 256; ++code) {
        const auto wide = static_cast<wchar_t>(codePage437[code]);
        const bool fits = utf8_ && wcwidth(wide) == 1;
        shownAs_[code] = fits ? wide : static_cast<wchar_t>(asciiStandIn(code));
    }
}

void TerminalScreen::show(const ScreenImage& image) {
    image_ = image;
    haveImage_ = true;
    draw();
}

void TerminalScreen::followResize() {
    if (!active_) return;
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
    // After a resize the terminal's contents are unknown: send every cell.
    clearok(curscr, TRUE);
    draw();
}

bool TerminalScreen::showingNotice() const {
    return active_ && terminalTooSmall();
}

void TerminalScreen::ringBell() {
    if (active_) beep();
}

void TerminalScreen::draw() {
    if (!active_) return;
    if (terminalTooSmall())
        drawNotice();
    else if (haveImage_)
        drawImage();
    else
        werase(stdscr);
    wnoutrefresh(stdscr);
    doupdate();
}

void TerminalScreen::drawImage() {
    // Outside the 80 x 25 cells a larger terminal stays blank.
    werase(stdscr);
    const int rows = std::min(ScreenRows, LINES);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < ScreenColumns; ++column) {
            const Cell& cell = image_.cells[row][column];
            const CellStyle style = styleOf(cell.attribute, mode_);
            attr_t attributes = A_NORMAL;
            if (style.bold) attributes |= A_BOLD;
            if (style.blink) attributes |= A_BLINK;
            if (style.reverse) attributes |= A_REVERSE;
            const wchar_t text[2] = {shownAs_[cell.character], L'\0'};
            cchar_t shown;
            setcchar(&shown, text, attributes, static_cast<short>(style.pair), nullptr);
            // The bottom right cell reports an error, as the cursor cannot
            // move past it, but it is drawn all the same.
            mvwadd_wch(stdscr, row, column, &shown);
        }
    }
    placeCursor(rows);
}

void TerminalScreen::placeCursor(int rowsShown) {
    // Row 25 has no line on an 80 x 24 terminal; the cursor stays on the last.
    const int row = std::clamp(image_.cursorRow - 1, 0, rowsShown - 1);
    const int column = std::clamp(image_.cursorColumn - 1, 0, ScreenColumns - 1);
    wmove(stdscr, row, column);
    setCursorVisible(image_.cursorVisible);
}

void TerminalScreen::drawNotice() {
    werase(stdscr);
    const std::vector<std::string> lines = wrapNotice(std::max(COLS, 1));
    for (int line = 0; line < static_cast<int>(lines.size()) && line < LINES; ++line)
        mvwaddnstr(stdscr, line, 0, lines[line].c_str(), COLS);
    setCursorVisible(false);
}

void TerminalScreen::setCursorVisible(bool visible) {
    const int state = visible ? 1 : 0;
    if (state == cursorState_) return;
    cursorState_ = state;
    curs_set(state);
}

} // namespace brevane
