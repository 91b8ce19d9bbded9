/*
 * Plays scripted screen changes through a ScreenWriter into an Emulator and checks that the
 * terminal then shows what the program's ScreenImage holds. The tables of terminals and changes
 * are crossed with each other; play drives one pairing frame by frame, expectedOf turns a program
 * cell into the look it must have there, and differences reports mismatches as text, empty meaning
 * a match. The last two tests drive a writer themselves, with writes that fail and with the
 * hand-back at the end. Image rows and columns are 1-based in the helpers' arguments, 0-based in
 * the cell arrays and the emulator.
 */
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

#include "emulator.h"
#include "platform/code_page_437.h"
#include "platform/terminal/line_drawing.h"
#include "platform/terminal/screen_writer.h"
#include "terminal_entry.h"

namespace brevane {
namespace {

// The terminals the program is run in, as the program reads them.
struct TerminalCase {
    const char* type;
    bool utf8 = true;
    bool noColour = false;
};

const TerminalCase terminals[] = {
    {"xterm-256color"},
    {"tmux-256color"},
    {"screen"},
    {"linux"},
    {"vt220"},
    {"xterm-mono"},
    {"ansi"},                       // wraps at once: its last cell is pushed in by an insert
    {"xterm-256color", true, true}, // NO_COLOR
    {"xterm-256color", false},      // LANG=C: the line-drawing set
    {"vt220", false},
};

// The type alone would not tell a failure apart, since xterm-256color stands in the table three
// times with different settings.
std::string nameOf(const TerminalCase& terminal) {
    return std::string(terminal.type) + (terminal.utf8 ? "" : " LANG=C") +
           (terminal.noColour ? " NO_COLOR" : "");
}

// The terminal's colour numbers of the PC's colours, red-first.
constexpr int terminalColourOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// What the vt100 line-drawing letters show, as the emulator draws them.
char32_t lineDrawingShown(char letter) {
    switch (letter) {
    case 'a':
        return U'▒';
    case 'j':
        return U'┘';
    case 'k':
        return U'┐';
    case 'l':
        return U'┌';
    case 'm':
        return U'└';
    case 'n':
        return U'┼';
    case 'q':
        return U'─';
    case 't':
        return U'├';
    case 'u':
        return U'┤';
    case 'v':
        return U'┴';
    case 'w':
        return U'┬';
    case 'x':
        return U'│';
    default:
        return 0;
    }
}

// How a cell of the program's screen must look on the terminal.
Emulator::Shown expectedOf(const Cell& cell, const TerminalStrings& strings, bool utf8) {
    // The defaults matter: both colours start at -1, and the monochrome case leaves them so, which
    // demands that the terminal's own colours are used.
    Emulator::Shown shown;
    const char32_t unicode = codePage437[cell.character];
    if (utf8)
        shown.character = unicode;
    else if (const char32_t line = lineDrawingShown(lineDrawingLetter(unicode)); line != 0)
        shown.character = line;
    else
        shown.character = static_cast<unsigned char>(asciiStandIn(cell.character));
    // The low four bits are the foreground, the next three the background, the top bit blink. Thus
    // 0xCE is foreground 14 on background 4, blinking: with sixteen colours the terminal must show
    // 3 + 8 = 11 on 1, with eight colours 3 in bold on 1.
    const int foreground = cell.attribute & 15, background = (cell.attribute >> 4) & 7;
    // A terminal without blink shows the cell steady.
    shown.blink = (cell.attribute & 0x80) != 0 && !strings.blink.empty();
    switch (strings.colourMode) {
    case ColourMode::Monochrome:
        shown.bold = (foreground & 8) != 0;
        // Without colours a cell is reversed when its background number is above the foreground's
        // low three bits. A menu bar of 0x70 (0 on 7) is reversed; ordinary text of 0x1F (7 on 1)
        // is not.
        shown.reverse = background != 0 && (foreground & 7) < background;
        break;
    case ColourMode::EightColours:
        shown.foreground = terminalColourOf[foreground & 7];
        shown.background = terminalColourOf[background];
        shown.bold = (foreground & 8) != 0;
        break;
    case ColourMode::SixteenColours:
        // Bit 3 of the foreground picks the bright half, 8 to 15. The background has no such bit,
        // so it stays within 0 to 7.
        shown.foreground = terminalColourOf[foreground & 7] + (foreground & 8);
        shown.background = terminalColourOf[background];
        break;
    }
    return shown;
}

std::string describe(const Emulator::Shown& shown) {
    // differences compares cells by this text, so an attribute left out here is not checked. The
    // RGB values are left out; they are compared only between themes, through Played::colours.
    std::ostringstream text;
    text << "U+" << std::hex << static_cast<unsigned>(shown.character) << std::dec << " fg "
         << shown.foreground << " bg " << shown.background << (shown.bold ? " bold" : "")
         << (shown.blink ? " blink" : "") << (shown.reverse ? " reverse" : "");
    return text.str();
}

// The differences between the emulator's cells and the program's screen,
// the first few of them; empty when the terminal shows the screen.
std::string differences(const Emulator& emulator, const ScreenImage& image,
                        const TerminalStrings& strings, bool utf8, int rows) {
    std::string found;
    int count = 0;
    // On a terminal of 24 rows the program's row 25 has no place and is not compared.
    for (int row = 0; row < std::min(rows, ScreenRows); ++row)
        for (int column = 0; column < ScreenColumns; ++column) {
            Emulator::Shown want = expectedOf(image.cells[row][column], strings, utf8);
            // Not const, because the foreground is overwritten for a plain blank. A reversed blank
            // keeps its own, as there the foreground fills the cell.
            Emulator::Shown got = emulator.cell(row, column);
            // A blank's foreground is not seen.
            if (want.character == U' ' && !want.reverse) got.foreground = want.foreground;
            if (describe(want) == describe(got)) continue;
            // Counting goes on after the third mismatch so that the total is right: ten wrong
            // cells give three lines and "7 more".
            if (++count <= 3)
                found += "row " + std::to_string(row + 1) + " column " +
                         std::to_string(column + 1) + ": " + describe(got) + ", wanted " +
                         describe(want) + "\n";
        }
    if (count > 3) found += std::to_string(count - 3) + " more\n";
    // A terminal that cannot hide its cursor shows it.
    if (emulator.cursorVisible() != (image.cursorVisible || strings.cursorInvisible.empty()))
        found += "cursor visibility\n";
    // The image counts from 1, the emulator from 0, and a cursor below the terminal's last row is
    // expected on that row: row 25 on 24 rows becomes 24, or 23 as the emulator counts.
    const int cursorRow = std::clamp(image.cursorRow, 1, std::min(rows, ScreenRows)) - 1;
    if (image.cursorVisible &&
        (emulator.cursorRow() != cursorRow || emulator.cursorColumn() != image.cursorColumn - 1))
        found += "cursor at " + std::to_string(emulator.cursorRow() + 1) + "," +
                 std::to_string(emulator.cursorColumn() + 1) + "\n";
    // A scroll counts as a failure even if later output put all the cells right again. The count
    // runs over the emulator's whole life.
    if (emulator.scrolls() > 0) found += "the screen scrolled\n";
    return found;
}

// Row and column are 1-based and the text is taken as one code page 437 byte per cell. Nothing
// wraps, so the text must end by the last column.
void write(ScreenImage& image, int row, int column, std::string_view text, std::uint8_t attribute) {
    for (const char character : text)
        image.cells[row - 1][column++ - 1] = Cell{static_cast<std::uint8_t>(character), attribute};
}

// A frame of the PC's double lines with a title and a shade beside it.
void frame(ScreenImage& image, int top, int left, int bottom, int right, std::uint8_t attribute) {
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            // The order of the tests matters: a corner also passes both edge tests, so the corner
            // codes are set last and win.
            std::uint8_t code = ' ';
            if (row == top || row == bottom) code = 205;
            if (column == left || column == right) code = 186;
            if (row == top && column == left) code = 201;
            if (row == top && column == right) code = 187;
            if (row == bottom && column == left) code = 200;
            if (row == bottom && column == right) code = 188;
            image.cells[row - 1][column - 1] = Cell{code, attribute};
        }
    // The shade sits one column right of the frame and one row lower, so right must be below 80
    // and bottom below 25. The frame at rows 4 to 9 and columns 20 to 60 has its shade in column
    // 61, rows 5 to 10.
    for (int row = top + 1; row <= bottom + 1; ++row)
        image.cells[row - 1][right] = Cell{177, 0x08};
}

// The screen each change starts from: a title, a menu with its bar, a
// prompt and the cursor after it.
ScreenImage startingScreen() {
    ScreenImage image;
    // Every cell is filled with blank on blue, which differs from a default ScreenImage, whose
    // cells are light grey on black. Changes that put in a row of ScreenImage{} therefore alter
    // its background too.
    for (auto& row : image.cells)
        row.fill(Cell{' ', 0x17});
    write(image, 1, 1, " Brevane 2.3  NNN0XYZ", 0x1E);
    for (int row = 11; row <= 14; ++row)
        write(image, row, 3, "TEXT OF THE MARSGRAM LINE " + std::to_string(row), 0x1B);
    frame(image, 4, 20, 9, 60, 0x1F);
    write(image, 5, 22, " Run TEXT MARSgrams   ", 0x70);
    write(image, 6, 22, " Run NMAT ONE MARSgrams", 0x1F);
    write(image, 7, 22, " Exit", 0x1F);
    write(image, 20, 2, "Enter Choice: ", 0x07);
    // The prompt starts in column 2 and has 14 characters, so the cursor follows in column 16.
    image.cursorRow = 20;
    image.cursorColumn = 16;
    return image;
}

struct Step {
    // Edits the image as the step before left it; nothing is reset between steps unless the change
    // does it.
    std::function<void(ScreenImage&)> change;
    std::optional<int> resizeRows = std::nullopt; // the terminal is resized to 80 x this first
};

struct ChangeCase {
    const char* name;
    std::vector<Step> steps;
};

// FailedWritesRecover applies only the first step of each entry, to one image that gathers them
// all, so a first step must also work on a screen other than startingScreen's.
const std::vector<ChangeCase>& changes() {
    static const std::vector<ChangeCase> table = {
        {"window opened and closed",
         {{[](ScreenImage& image) {
              frame(image, 10, 10, 16, 50, 0x4F);
              write(image, 12, 12, "MARSGRAM.DAT non-existant!", 0xCE); // blinking
              image.cursorVisible = false;
          }},
          {[](ScreenImage& image) { image = startingScreen(); }}}},
        {"menu given way to a shorter one",
         {{[](ScreenImage& image) {
              const ScreenImage start = startingScreen();
              // Rows 6 to 10 are emptied before the shorter frame is drawn, because its lower edge
              // and shade fall on rows 7 and 8.
              for (int row = 6; row <= 10; ++row)
                  image.cells[row - 1] = ScreenImage{}.cells[0];
              frame(image, 4, 20, 7, 60, 0x1F);
              write(image, 5, 22, " Recall saved MARSgram", 0x70);
              for (int row = 11; row <= 14; ++row) // a block of text moves up
                  image.cells[row - 2] = start.cells[row - 1];
          }},
          {[](ScreenImage& image) { image = startingScreen(); }}}},
        {"rows to the bottom moved",
         {{[](ScreenImage& image) {
              for (int row = 11; row <= 25; ++row)
                  write(image, row, 66, "ROW " + std::to_string(row), 0x1E);
          }},
          {[](ScreenImage& image) {
              // Going from the top down reads each source row before it is overwritten: row 11
              // takes row 13, and at the end row 23 takes row 25. On 24 rows that last text was
              // never on the terminal and has to be drawn afresh.
              for (int row = 11; row <= 23; ++row) // up by two, empty rows coming in
                  image.cells[row - 1] = image.cells[row + 1];
              image.cells[23] = image.cells[24] = ScreenImage{}.cells[0];
          }},
          {[](ScreenImage& image) { image = startingScreen(); }}}},
        {"rows moved over a line kept",
         {{[](ScreenImage& image) { write(image, 15, 3, "LINE KEPT BELOW THE BLOCK", 0x1E); }},
          {[](ScreenImage& image) {
              // Only rows 10 to 14 change, so shifting the whole lower part of the screen would
              // carry the line on row 15 along and show up as a mismatch.
              for (int row = 10; row <= 13; ++row) // up by one
                  image.cells[row - 1] = image.cells[row];
              image.cells[13].fill(Cell{' ', 0x17});
          }},
          {[](ScreenImage& image) {
              // Moving down has to start at the bottom, or row 11 would be copied into all the
              // rows below it.
              for (int row = 14; row >= 11; --row) // and down again
                  image.cells[row - 1] = image.cells[row - 2];
              // Row 10 was lost in the move up; it held the last cell of the menu's shade.
              image.cells[9] = startingScreen().cells[9];
          }}}},
        {"cells far apart on rows in turn", {{[](ScreenImage& image) {
             for (int row = 12; row <= 16; row += 2) {
                 write(image, row, 70, "A", 0x17);
                 write(image, row + 1, 5, "B", 0x17);
             }
         }}}},
        {"menu bar moved",
         {{[](ScreenImage& image) {
              // The texts stay the same and only their attributes change, so a writer comparing
              // characters alone would miss this.
              write(image, 5, 22, " Run TEXT MARSgrams   ", 0x1F);
              write(image, 6, 22, " Run NMAT ONE MARSgrams", 0x70);
          }},
          {[](ScreenImage& image) {
              write(image, 6, 22, " Run NMAT ONE MARSgrams", 0x1F);
              write(image, 7, 22, " Exit", 0x70);
          }}}},
        {"text typed",
         {{[](ScreenImage& image) {
              write(image, 20, 16, "1", 0x07);
              image.cursorColumn = 17;
          }},
          {[](ScreenImage& image) {
              write(image, 20, 17, "2 DOE", 0x07);
              image.cursorColumn = 22;
          }},
          {[](ScreenImage& image) {
              write(image, 20, 21, " ", 0x07); // Backspace
              image.cursorColumn = 21;
          }}}},
        {"resize",
         {{[](ScreenImage&) {}, 24},
          {[](ScreenImage& image) { write(image, 24, 70, "row 24", 0x2F); }, 25}}},
        {"whole new screen", {{[](ScreenImage& image) {
             // The characters run through the 95 printable ASCII codes, shifted by seven each row,
             // and the attribute wraps at 256 so that all its values occur. Row index 3, column
             // index 20 gives character 32 + 41 = 73 and attribute 260 - 256 = 4.
             for (int row = 0; row < ScreenRows; ++row)
                 for (int column = 0; column < ScreenColumns; ++column)
                     image.cells[row][column] =
                         Cell{static_cast<std::uint8_t>(32 + (row * 7 + column) % 95),
                              static_cast<std::uint8_t>(row * ScreenColumns + column)};
             frame(image, 2, 2, 8, 30, 0x5A);
             image.cursorRow = 25;
             image.cursorColumn = 80;
         }}}},
        {"the last cell",
         {{[](ScreenImage& image) {
              // Written on rows 24 and 25, so the bottom right cell is covered at both terminal
              // heights. The next step changes that cell alone.
              write(image, 24, 79, "YZ", 0x4E);
              write(image, 25, 79, "YZ", 0x4E);
          }},
          {[](ScreenImage& image) {
              write(image, 24, 80, "#", 0x3F);
              write(image, 25, 80, "#", 0x3F);
          }}}},
    };
    return table;
}

struct Played {
    std::string failures;
    // One entry per cell, foreground then background, row by row; firstDifference relies on that
    // order.
    std::vector<std::vector<std::uint32_t>> colours; // the RGB of every cell at the end
};

std::string firstDifference(const Played& one, const Played& other) {
    // The index gives the place back: entry 165 is row 165 / 80 + 1 = 3, column 165 % 80 + 1 = 6.
    for (std::size_t cell = 0; cell < one.colours.size() && cell < other.colours.size(); ++cell)
        if (one.colours[cell] != other.colours[cell])
            return "first at row " + std::to_string(cell / ScreenColumns + 1) + " column " +
                   std::to_string(cell % ScreenColumns + 1);
    return "none differ";
}

// Plays one change on one terminal of the given rows, checking the
// emulator's cells against the program's screen after every frame.
Played play(const TerminalCase& terminal, const TerminalStrings& strings, const ChangeCase& change,
            int rows, Emulator::Theme theme) {
    // Declared before the writer, so it is destroyed after it: the writer's output function holds
    // a reference to it.
    Emulator emulator(rows, ScreenColumns, terminal.utf8, theme);
    ScreenWriter writer(strings, {rows, ScreenColumns}, [&](std::string_view bytes) {
        emulator.feed(bytes);
        return static_cast<long>(bytes.size());
    });
    writer.start();
    ScreenImage image = startingScreen();
    writer.show(image);
    Played run;
    run.failures = differences(emulator, image, strings, terminal.utf8, rows);
    for (std::size_t step = 0; step < change.steps.size(); ++step) {
        // Emulator and writer both get the new size before the change is shown, and rows is
        // updated because the comparison and the final colour collection use it.
        if (const auto resized = change.steps[step].resizeRows) {
            rows = *resized;
            emulator.resize(rows, ScreenColumns);
            writer.resize({rows, ScreenColumns});
        }
        change.steps[step].change(image);
        writer.show(image);
        if (const std::string found = differences(emulator, image, strings, terminal.utf8, rows);
            !found.empty())
            run.failures += "after step " + std::to_string(step + 1) + ":\n" + found;
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < ScreenColumns; ++column) {
            const Emulator::Shown shown = emulator.cell(row, column);
            run.colours.push_back({shown.foregroundRgb, shown.backgroundRgb});
        }
    return run;
}

// Every change on every terminal, on 80 x 25 and 80 x 24, shows on the
// emulator exactly the program's cells.
TEST(ScreenWriter, EmulatorShowsTheCells) {
    for (const TerminalCase& terminal : terminals) {
        const auto strings = stringsOfType(terminal.type, terminal.utf8, terminal.noColour);
        // A missing terminfo entry ends the whole test here, as nothing after it could be played.
        ASSERT_TRUE(strings) << terminal.type << " has no terminfo entry here";
        for (const ChangeCase& change : changes())
            for (const int rows : {25, 24}) {
                const Played run = play(terminal, *strings, change, rows, Emulator::Theme::Dark);
                EXPECT_EQ(run.failures, "")
                    << nameOf(terminal) << ", " << change.name << ", 80 x " << rows;
            }
    }
}

// With colours the screen looks the same on a light and a dark terminal;
// without, it is drawn in the terminal's own colours.
TEST(ScreenWriter, SameOnLightAndDark) {
    for (const TerminalCase& terminal : terminals) {
        const auto strings = stringsOfType(terminal.type, terminal.utf8, terminal.noColour);
        ASSERT_TRUE(strings) << terminal.type;
        for (const ChangeCase& change : changes()) {
            const Played dark = play(terminal, *strings, change, 25, Emulator::Theme::Dark);
            const Played light = play(terminal, *strings, change, 25, Emulator::Theme::Light);
            const bool same = dark.colours == light.colours;
            // The check works both ways: a monochrome terminal must differ between themes, which
            // would fail if fixed colours were sent to it.
            EXPECT_EQ(same, strings->colourMode != ColourMode::Monochrome)
                << nameOf(terminal) << ", " << change.name << ": " << firstDifference(dark, light);
        }
    }
}

} // namespace
} // namespace brevane

namespace brevane {
namespace {

// A write cut short is finished; one that fails is dropped, and the next
// frame is painted whole, so the screen comes right again.
TEST(ScreenWriter, FailedWritesRecover) {
    const auto strings = stringsOfType("xterm-256color", true, false);
    ASSERT_TRUE(strings);
    Emulator emulator(25, ScreenColumns, true, Emulator::Theme::Dark);
    // The output function refers to this flag, so the test can switch failure on and off between
    // frames.
    bool failing = false;
    ScreenWriter writer(*strings, {25, ScreenColumns}, [&](std::string_view bytes) -> long {
        if (failing) return -1;
        // Takes a third of what is offered but at least one byte: 10 bytes go as 3, 2, 1 and so
        // on. Without the minimum, a rest of one or two bytes would report nothing taken.
        const std::size_t taken = std::max<std::size_t>(1, bytes.size() / 3);
        emulator.feed(bytes.substr(0, taken));
        return static_cast<long>(taken);
    });
    ScreenImage image = startingScreen();
    writer.show(image);
    EXPECT_EQ(differences(emulator, image, *strings, true, 25), "");
    for (const ChangeCase& change : changes()) {
        SCOPED_TRACE(change.name);
        // The resize entry is passed over, since this test resizes neither the emulator nor the
        // writer.
        if (change.steps.front().resizeRows) continue;
        // The change is shown while writes fail, so the emulator still has the old frame. The
        // comparison after the second show holds only if the lost cells are sent again.
        failing = true;
        change.steps.front().change(image);
        writer.show(image);
        failing = false;
        // Often this is no change at all, as the X stays from the case before; the second image
        // then equals the lost one, and the writer must not take it as already shown.
        image.cells[0][0].character = 'X';
        writer.show(image);
        EXPECT_EQ(differences(emulator, image, *strings, true, 25), "");
    }
}

} // namespace
} // namespace brevane

namespace brevane {
namespace {

// After Exit's blank screen the terminal is given back cleared in its own
// colours, the cursor at the top left, on a terminal with a screen of its
// own for full-screen programs and on one without.
TEST(ScreenWriter, ExitLeavesClearedScreen) {
    for (const char* type : {"xterm-256color", "vt220", "linux"}) {
        SCOPED_TRACE(type);
        const auto strings = stringsOfType(type, true, false);
        ASSERT_TRUE(strings);
        Emulator emulator(25, ScreenColumns, true, Emulator::Theme::Light);
        ScreenWriter writer(*strings, {25, ScreenColumns}, [&](std::string_view bytes) {
            emulator.feed(bytes);
            return static_cast<long>(bytes.size());
        });
        writer.start();
        writer.show(startingScreen());
        ScreenImage blank; // light grey on black, the cursor at row 1, column 1
        writer.show(blank);
        writer.finish();
        for (int row = 0; row < 25; ++row)
            for (int column = 0; column < ScreenColumns; ++column) {
                const Emulator::Shown shown = emulator.cell(row, column);
                // A default Shown is a blank with both colours at -1, so cells still painted in
                // explicit black would fail even though they look empty. The assertion stops at
                // the first wrong cell.
                ASSERT_EQ(describe(shown), describe(Emulator::Shown{}))
                    << "row " << row + 1 << " column " << column + 1;
            }
        EXPECT_EQ(emulator.cursorRow(), 0);
        EXPECT_EQ(emulator.cursorColumn(), 0);
        EXPECT_TRUE(emulator.cursorVisible());
    }
}

} // namespace
} // namespace brevane
