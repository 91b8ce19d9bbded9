#include "console.h"

#include <algorithm>

namespace brevane {

void Console::setColour(int foreground, int background) {
    attribute_ = textAttribute(foreground, background);
}

void Console::moveCursor(int row, int column) {
    // The count of unshown characters belongs to the echo at the old place, so any move of the
    // cursor by this method ends it.
    unechoed_ = 0;
    screen_.image().cursorRow = std::clamp(row, 1, ScreenRows);
    screen_.image().cursorColumn = std::clamp(column, 1, ScreenColumns);
}

void Console::scrollUp() {
    auto& cells = screen_.image().cells;
    std::move(cells.begin() + 1, cells.end(), cells.begin());
    cells.back().fill(Cell{' ', static_cast<std::uint8_t>(attribute_)});
}

void Console::newLine() {
    ScreenImage& image = screen_.image();
    image.cursorColumn = 1;
    // On the bottom row the text moves up and the cursor row stays. As advance comes here straight
    // after column 80, filling the last cell of row 25 scrolls at once.
    if (image.cursorRow >= ScreenRows)
        scrollUp();
    else
        ++image.cursorRow;
}

void Console::advance() {
    if (screen_.image().cursorColumn >= ScreenColumns)
        newLine();
    else
        ++screen_.image().cursorColumn;
}

void Console::write(std::string_view text) {
    for (char c : text) {
        ScreenImage& image = screen_.image();
        Cell& target = image.cells[image.cursorRow - 1][image.cursorColumn - 1];
        target.character = static_cast<std::uint8_t>(c);
        target.attribute = static_cast<std::uint8_t>(attribute_);
        advance();
    }
}

// A prompt area is cleared with hundreds of blanks at every step: the
// blanks up to the end of the row are filled at once, and the cursor
// moves on as writing them one by one would move it.
void Console::writeBlanks(int count) {
    while (count > 0) {
        ScreenImage& image = screen_.image();
        const int column = image.cursorColumn;
        const int run = std::min(count, ScreenColumns - column);
        std::fill_n(image.cells[image.cursorRow - 1].begin() + (column - 1), run,
                    Cell{' ', static_cast<std::uint8_t>(attribute_)});
        image.cursorColumn += run;
        count -= run;
        if (count > 0) {
            write(" ");
            --count;
        }
    }
}

namespace {
constexpr int LastEchoRow = 24;
} // namespace

void Console::echo(std::string_view typed) {
    for (char c : typed) {
        // After the last cell of row 24 the cursor stands at row 25, column 1, and from then on
        // characters are counted and not drawn.
        if (cursorRow() > LastEchoRow)
            ++unechoed_;
        else
            write(std::string_view(&c, 1));
    }
}

void Console::rubOutEcho() {
    if (unechoed_ > 0)
        --unechoed_;
    else
        rubOut();
}

void Console::cursorLeft() {
    ScreenImage& image = screen_.image();
    if (image.cursorColumn > 1) {
        --image.cursorColumn;
    } else if (image.cursorRow > 1) {
        // Column 1 steps back to column 80 of the row above, so an echo that wrapped can be rubbed
        // out across the row end. At row 1, column 1 the cursor stays.
        --image.cursorRow;
        image.cursorColumn = ScreenColumns;
    }
}

void Console::rubOut() {
    cursorLeft();
    // The blank moves the cursor on again, hence the second step left.
    write(" ");
    cursorLeft();
}

void Console::tab(int column) {
    column = std::clamp(column, 1, ScreenColumns);
    if (cursorColumn() > column) newLine();
    screen_.image().cursorColumn = column;
}

void Console::clearScreen() {
    for (auto& row : screen_.image().cells)
        row.fill(Cell{' ', static_cast<std::uint8_t>(attribute_)});
    moveCursor(1, 1);
}

Key Console::waitForKey() {
    for (;;) {
        platform_.display.show(screen_.image());
        Key key = platform_.keyboard.readKey();
        // A key the hook took is not returned; the loop shows the screen again, with whatever the
        // hook changed, and waits for the next.
        if (keyHook_ && keyHook_(key)) continue;
        return key;
    }
}

void Console::present() {
    platform_.display.show(screen_.image());
}

// A pause of no time shows nothing: the next wait shows the screen as it
// then stands, and drawing it twice only slows the start-up.
void Console::pause(int seconds) {
    if (seconds <= 0) return;
    platform_.display.show(screen_.image());
    platform_.clock.pause(seconds);
}

} // namespace brevane
