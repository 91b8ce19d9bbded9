#include "terminal_screen.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <curses.h>
#include <cwchar>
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

// What endwin would send, prepared now so that a signal handler can send it.
std::string resetSequence() {
    std::string bytes = terminfoString("sgr0") + terminfoString("cnorm") + terminfoString("rmkx");
    const std::string leaveFullScreen = terminfoString("rmcup");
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

// A character as the terminal is sent it: a letter of the line-drawing set
// as it is, any other in the locale's encoding.
std::string terminalBytes(wchar_t character, bool lineDrawing) {
    if (lineDrawing) return std::string(1, static_cast<char>(character));
    std::mbstate_t state{};
    std::string bytes(MB_LEN_MAX, '\0');
    const std::size_t length = std::wcrtomb(bytes.data(), character, &state);
    if (length == static_cast<std::size_t>(-1)) return "?";
    bytes.resize(length);
    return bytes;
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
    putp(terminfoString("smkx").c_str());
    setUpColours();
    setUpCharacters();
    writer_.setUp(mode_, !utf8_);
    lastCellWritable_ = tigetflag("am") <= 0 || tigetflag("xenl") > 0;
    armTerminalRescue(resetSequence());
}

TerminalScreen::~TerminalScreen() {
    restore();
}

void TerminalScreen::restore() {
    if (!active_) return;
    active_ = false;
    writer_.handBack(LINES - 1, 0);
    putp(terminfoString("rmkx").c_str());
    endwin();
    disarmTerminalRescue();
}

std::vector<TerminfoKey> TerminalScreen::terminfoKeys() const {
    std::vector<TerminfoKey> strings;
    for (const TerminfoKeyName& name : terminfoKeyNames())
        if (std::string string = terminfoString(name.capability); !string.empty())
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
        if (shown.lineDrawing) {
            // acs_map holds the terminal's character for the letter, or a
            // plain stand-in of curses' own where the terminal has no such set.
            const chtype drawn = acs_map[static_cast<unsigned char>(shown.character)];
            glyph = {static_cast<wchar_t>(drawn & A_CHARTEXT), drawn & A_ATTRIBUTES};
            if (glyph.character == 0)
                glyph = {static_cast<wchar_t>(asciiStandIn(static_cast<std::uint8_t>(code))),
                         A_NORMAL};
        }
        glyph.lineDrawing = (glyph.attributes & A_ALTCHARSET) != 0;
        glyph.bytes = terminalBytes(glyph.character, glyph.lineDrawing);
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
    if (!terminalTooSmall() && haveImage_ && shownValid_ && !lastCellChanged())
        writeChanges();
    else
        paint();
}

// Curses paints the whole screen: the first image, the notice, and the
// image after a resize or after the notice.
void TerminalScreen::paint() {
    if (writer_.wroteSince()) {
        writer_.handBack(cursorRow(std::min(ScreenRows, LINES)), cursorColumn());
        // Curses' copy of the screen is older than what the terminal shows.
        clearok(curscr, TRUE);
        shownValid_ = false;
    }
    if (terminalTooSmall())
        drawNotice();
    else if (haveImage_)
        drawImage();
    wnoutrefresh(stdscr);
    doupdate();
    writer_.forget();
}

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
// needs no care either).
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

// Writing the terminal's bottom right cell scrolls a terminal that wraps
// at once; curses knows how to fill it without.
bool TerminalScreen::lastCellChanged() const {
    if (lastCellWritable_ || LINES > ScreenRows || COLS != ScreenColumns) return false;
    return image_.cells[LINES - 1].back() != shown_.cells[LINES - 1].back();
}

// Between two images only a few cells change (a window opens or closes, a
// bar moves): they are written straight to the terminal, as curses would
// compare every line of both screens to find them again.
void TerminalScreen::writeChanges() {
    if (!image_.cursorVisible) setCursorVisible(false);
    const int rows = std::min(ScreenRows, LINES);
    for (int row = 0; row < rows; ++row)
        writeRow(row);
    if (image_.cursorVisible) {
        // Typing moves the cursor over a blank as often as it changes a cell.
        writeGap(cursorRow(rows), cursorColumn());
        writer_.moveTo(cursorRow(rows), cursorColumn());
    }
    writer_.flush();
    setCursorVisible(image_.cursorVisible);
}

void TerminalScreen::writeRow(int row) {
    const auto& cells = image_.cells[row];
    auto& shownCells = shown_.cells[row];
    if (cells == shownCells) return;
    int writtenBlanksEnd = 0; // blanks found before that are written, not erased
    for (int column = 0; column < ScreenColumns; ++column) {
        if (cells[column] == shownCells[column]) continue;
        writeGap(row, column);
        const int blanks = column < writtenBlanksEnd ? 0 : changedBlanks(row, column);
        writtenBlanksEnd = std::max(writtenBlanksEnd, column + blanks);
        if (blanks > 0 && writer_.erases(penOf(cells[column]), blanks)) {
            writer_.moveTo(row, column);
            writer_.erase(penOf(cells[column]), blanks);
            std::copy_n(cells.begin() + column, blanks, shownCells.begin() + column);
            column += blanks - 1;
            continue;
        }
        writeCell(row, column);
    }
}

// How many changed blanks of one attribute there are from a cell on.
int TerminalScreen::changedBlanks(int row, int column) const {
    const auto& cells = image_.cells[row];
    const auto& shownCells = shown_.cells[row];
    const Cell first = cells[column];
    if (glyphs_[first.character].bytes != " ") return 0;
    int end = column;
    while (end < ScreenColumns && cells[end] == first && shownCells[end] != first)
        ++end;
    return end - column;
}

// A few unchanged cells between two changed ones are written again where
// that takes fewer bytes than moving the cursor over them.
void TerminalScreen::writeGap(int row, int column) {
    // No move along a row takes more bytes than this many cells.
    constexpr int LongestGap = 8;
    const int from = writer_.column();
    if (!writer_.at(row) || from >= column || column - from > LongestGap) return;
    const std::size_t moveCost = writer_.moveCost(row, column);
    std::size_t bytes = 0;
    for (int gap = from; gap < column; ++gap) {
        const Cell& cell = image_.cells[row][gap];
        bytes += glyphs_[cell.character].bytes.size();
        if (!writer_.penIs(penOf(cell)) || bytes >= moveCost) return;
    }
    for (int gap = from; gap < column; ++gap)
        writeCell(row, gap);
}

void TerminalScreen::writeCell(int row, int column) {
    const Cell& cell = image_.cells[row][column];
    shown_.cells[row][column] = cell;
    writer_.moveTo(row, column);
    writer_.put(penOf(cell), glyphs_[cell.character].bytes);
}

Pen TerminalScreen::penOf(const Cell& cell) const {
    return Pen{styles_[cell.attribute], glyphs_[cell.character].lineDrawing};
}

// Row 25 has no line on an 80 x 24 terminal; the cursor stays on the last.
int TerminalScreen::cursorRow(int rowsShown) const {
    return std::clamp(image_.cursorRow - 1, 0, rowsShown - 1);
}

int TerminalScreen::cursorColumn() const {
    return std::clamp(image_.cursorColumn - 1, 0, ScreenColumns - 1);
}

void TerminalScreen::placeCursor(int rowsShown) {
    wmove(stdscr, cursorRow(rowsShown), cursorColumn());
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
