// The reference for the window step's bytes: curses paints the very
// screens the program shows, cell for cell, with the same characters and
// the same explicit colours (a colour pair for each pair of colours the
// screens use) and the same cursor. It paints the main menu with the file
// submenu's item chosen (a hidden cursor left where painting ends, as the
// program leaves it), then at each key the file submenu open and the
// main menu again, as the program's step does, and ends at Enter.
//
//   brevane_curses_window_step   (run in a folder holding MARSGRAM.DAT)
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <langinfo.h>
#include <map>
#include <utility>
#include <vector>

#include <curses.h>

#include "platform/headless/headless_platform.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/glyph_table.h"
#include "platform/terminal/terminal_strings.h"
#include "shell/program.h"

namespace {

using brevane::ScreenImage;

// The screens at the program's key waits: the main menu with the file
// submenu chosen, the submenu open, and the main menu again.
std::vector<ScreenImage> programScreens() {
    brevane::HeadlessPlatform platform;
    platform.type("<Down><Down><Enter><Esc>");
    brevane::Program program(platform.platform(), std::filesystem::current_path());
    try {
        program.run();
    } catch (const brevane::ScriptEnded&) {
    }
    const auto& screens = platform.screensAtKeyWaits();
    if (screens.size() < 3) return {};
    return {screens.end() - 3, screens.end()};
}

class Painter {
  public:
    explicit Painter(const brevane::TerminalStrings& strings) : strings_(strings) {}

    void paint(const ScreenImage& image) {
        for (int row = 0; row < brevane::ScreenRows && row < LINES; ++row)
            for (int column = 0; column < brevane::ScreenColumns && column < COLS; ++column)
                put(row, column, image.cells[row][column]);
        // A hidden cursor may stand anywhere, as the program leaves it.
        curs_set(image.cursorVisible ? 1 : 0);
        leaveok(stdscr, image.cursorVisible ? FALSE : TRUE);
        move(image.cursorRow - 1, image.cursorColumn - 1);
        refresh();
    }

  private:
    void put(int row, int column, const brevane::Cell& cell) {
        const brevane::CellStyle style = brevane::styleOf(cell.attribute, strings_.colourMode);
        attr_t attributes = A_NORMAL;
        if (style.bold) attributes |= A_BOLD;
        if (style.blink) attributes |= A_BLINK;
        if (style.reverse) attributes |= A_REVERSE;
        const brevane::Glyph& glyph = strings_.glyphs[cell.character];
        const short pair = pairOf(style);
        if (glyph.lineDrawing) {
            mvaddch(row, column,
                    static_cast<chtype>(static_cast<unsigned char>(glyph.bytes[0])) | A_ALTCHARSET |
                        attributes | COLOR_PAIR(pair));
            return;
        }
        wchar_t wide[2] = {L' ', L'\0'};
        std::mbstate_t state{};
        std::mbrtowc(&wide[0], glyph.bytes.data(), glyph.bytes.size(), &state);
        cchar_t character;
        setcchar(&character, wide, attributes, pair, nullptr);
        mvadd_wch(row, column, &character);
    }

    // Pairs are made as the screens first use them; none is pair 0, the
    // terminal's own colours.
    short pairOf(const brevane::CellStyle& style) {
        if (style.foreground == brevane::DefaultColour) return 0;
        const auto key = std::make_pair(style.foreground, style.background);
        const auto found = pairs_.find(key);
        if (found != pairs_.end()) return found->second;
        const auto pair = static_cast<short>(pairs_.size() + 1);
        init_pair(pair, static_cast<short>(style.foreground), static_cast<short>(style.background));
        pairs_.emplace(key, pair);
        return pair;
    }

    const brevane::TerminalStrings& strings_;
    std::map<std::pair<int, int>, short> pairs_;
};

} // namespace

int main() {
    std::setlocale(LC_ALL, "");
    const std::vector<ScreenImage> screens = programScreens();
    if (screens.empty()) {
        std::fprintf(stderr, "the program did not reach the file submenu\n");
        return 1;
    }
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    if (has_colors()) start_color();
    const bool utf8 = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    const brevane::TerminalStrings strings =
        brevane::stringsOfEntry(utf8, false, [](char32_t character) {
            return wcwidth(static_cast<wchar_t>(character)) == 1;
        });
    Painter painter(strings);
    painter.paint(screens[0]);
    for (int key = getch(), step = 0; key != '\r' && key != '\n' && key != ERR;
         key = getch(), ++step)
        painter.paint(screens[1 + step % 2]);
    endwin();
    return 0;
}
