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

#include "line_drawing.h"
#include "platform/code_page_437.h"
#include "terminal_rescue.h"
#include "terminal_type.h"

namespace brevane {

namespace {

constexpr int NeededColumns = 80;
constexpr int NeededLines = 24;
constexpr int NoticeWidth = 40;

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

// The words of a text, broken at blanks into lines no wider than width.
void wrapInto(std::vector<std::string>& lines, std::string_view rest, int width) {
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

cchar_t cursesCell(wchar_t character, unsigned long glyphAttributes, const CellStyle& style) {
    attr_t attributes = static_cast<attr_t>(glyphAttributes);
    if (style.bold) attributes |= A_BOLD;
    if (style.blink) attributes |= A_BLINK;
    if (style.reverse) attributes |= A_REVERSE;
    const wchar_t text[2] = {character, L'\0'};
    cchar_t shown;
    setcchar(&shown, text, attributes, static_cast<short>(style.pair), nullptr);
    return shown;
}

std::string sizeText(int columns, int lines) {
    return std::to_string(columns) + " x " + std::to_string(lines);
}

} // namespace

std::vector<std::string> sizeNotice(int columns, int lines, int width, bool leavable) {
    width = std::clamp(width, 1, NoticeWidth);
    std::vector<std::string> notice;
    wrapInto(notice, "Brevane needs a terminal of " + sizeText(NeededColumns, NeededLines) + ";",
             width);
    wrapInto(notice, "this one is " + sizeText(columns, lines) + ".", width);
    wrapInto(notice, "Please enlarge it.", width);
    if (leavable) wrapInto(notice, "Esc ends Brevane.", width);
    return notice;
}

TerminalScreen::TerminalScreen() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("must be started in a terminal.");
    checkTerminalType();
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

std::vector<TerminfoKey> TerminalScreen::terminfoKeys() const {
    std::vector<TerminfoKey> strings;
    for (const TerminfoKeyName& name : terminfoKeyNames())
        if (std::string string = capability(name.capability); !string.empty())
            strings.push_back({name.key, std::move(string)});
    return strings;
}

void TerminalScreen::setUpColours() {
    mode_ = ColourMode::Monochrome;
    chooseColourMode();
    for (int attribute = 0; attribute < 256; ++attribute)
        styles_[attribute] = styleOf(static_cast<std::uint8_t>(attribute), mode_);
}

void TerminalScreen::chooseColourMode() {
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

// What curses is handed for each code, worked out once.
void TerminalScreen::setUpCharacters() {
    utf8_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    for (int code = 0; code < 256; ++code) {
        const auto wide = static_cast<wchar_t>(codePage437[code]);
        const ShownCharacter shown =
            shownCharacter(static_cast<std::uint8_t>(code), utf8_, wcwidth(wide) == 1);
        Glyph& glyph = glyphs_[code];
        glyph = {static_cast<wchar_t>(shown.character), A_NORMAL};
        if (!shown.lineDrawing) continue;
        // acs_map holds the terminal's character for the letter, or a plain
        // stand-in of curses' own where the terminal has no such set.
        const chtype drawn = acs_map[static_cast<unsigned char>(shown.character)];
        glyph = {static_cast<wchar_t>(drawn & A_CHARTEXT), drawn & A_ATTRIBUTES};
        if (glyph.character == 0)
            glyph = {static_cast<wchar_t>(asciiStandIn(static_cast<std::uint8_t>(code))), A_NORMAL};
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
    shownValid_ = false;
    draw();
}

bool TerminalScreen::showingNotice() const {
    return active_ && terminalTooSmall();
}

void TerminalScreen::keepNoticeWaiting() {
    if (!noticeLeavable_) return;
    noticeLeavable_ = false;
    if (showingNotice()) draw();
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
    wnoutrefresh(stdscr);
    doupdate();
}

// Only the cells that changed since the last show are handed to curses;
// handing it all 2000 at every wait for a key was most of the program's
// work at the terminal.
void TerminalScreen::drawImage() {
    if (!shownValid_) werase(stdscr); // outside the 80 x 25 cells a larger terminal stays blank
    const int rows = std::min(ScreenRows, LINES);
    for (int row = 0; row < rows; ++row)
        drawRow(row);
    shownValid_ = true;
    placeCursor(rows);
}

// Each run of changed cells goes to curses in one call, which copies the
// cells without moving the cursor along them (so the bottom right cell
// needs no care either); a call per cell was a sixth of the cost of
// opening and closing a window.
void TerminalScreen::drawRow(int row) {
    const auto& cells = image_.cells[row];
    auto& shownCells = shown_.cells[row];
    if (shownValid_ && cells == shownCells) return;
    const auto changed = [&](int column) {
        return !shownValid_ || cells[column] != shownCells[column];
    };
    std::array<cchar_t, ScreenColumns> run;
    for (int column = 0; column < ScreenColumns;) {
        if (!changed(column)) {
            ++column;
            continue;
        }
        int end = column;
        // A run is mostly blanks or the letters of one style: a cell like
        // the one before it is copied rather than made again.
        for (; end < ScreenColumns && changed(end); ++end) {
            const Cell& cell = cells[end];
            if (end > column && cell == cells[end - 1]) {
                run[end - column] = run[end - column - 1];
            } else {
                const Glyph& glyph = glyphs_[cell.character];
                run[end - column] =
                    cursesCell(glyph.character, glyph.attributes, styles_[cell.attribute]);
            }
            shownCells[end] = cell;
        }
        mvwadd_wchnstr(stdscr, row, column, run.data(), end - column);
        column = end;
    }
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
    shownValid_ = false;
    const std::vector<std::string> lines = sizeNotice(COLS, LINES, COLS, noticeLeavable_);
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
