#include "screen_writer.h"

#include <algorithm>
#include <cstring>

#include "terminal_type.h"

namespace brevane {

namespace {

// What an empty screen holds: blanks of light grey on black.
constexpr Cell EmptyCell{' ', 0x07};

// About the bytes of two scroll regions and a cursor address.
constexpr int ScrollCost = 26;

// Cells are two plain bytes: rows compare as memory, at a small part of
// the cost of comparing them cell by cell.
bool same(const std::array<Cell, ScreenColumns>& one,
          const std::array<Cell, ScreenColumns>& other) {
    static_assert(sizeof(Cell) == 2);
    return std::memcmp(one.data(), other.data(), sizeof one) == 0;
}

} // namespace

ScreenWriter::ScreenWriter(const TerminalStrings& strings, TerminalSize size, OutputSink sink)
    : strings_(strings), size_(size), output_(strings, size.rows, size.columns, std::move(sink)) {
    for (int attribute = 0; attribute < 256; ++attribute)
        pens_[attribute] = Pen{styleOf(static_cast<std::uint8_t>(attribute), strings.colourMode)};
    // Blanks are erased where the terminal erases in the cells' colours,
    // at no cost for each of them; elsewhere each is a byte.
    const bool erasesBlanks =
        !strings.eraseCharacters.empty() &&
        (strings.colourMode == ColourMode::Monochrome || strings.erasesInColour);
    for (int code = 0; code < 256; ++code) {
        const Glyph& glyph = strings.glyphs[code];
        blanks_[code] = glyph.bytes == " ";
        glyphBytes_[code] =
            blanks_[code] && erasesBlanks ? 0 : static_cast<int>(glyph.bytes.size());
    }
}

void ScreenWriter::start() {
    started_ = true;
    output_.send(strings_.fullScreenOn);
    output_.send(strings_.lineDrawingEnable);
    output_.send(strings_.keypadOn);
}

void ScreenWriter::resize(TerminalSize size) {
    size_ = size;
    output_.resize(size.rows, size.columns);
    shownValid_ = false;
}

int ScreenWriter::rowsShown() const {
    return std::min(ScreenRows, size_.rows);
}

Pen ScreenWriter::penOf(const Cell& cell) const {
    Pen pen = pens_[cell.attribute];
    pen.lineDrawing = strings_.glyphs[cell.character].lineDrawing;
    return pen;
}

void ScreenWriter::show(const ScreenImage& image) {
    if (finished_) return;
    image_ = image;
    if (shownValid_)
        writeChanges();
    else
        paintWhole();
    send();
}

// The terminal is cleared in its own colours, so that where it is larger
// than the program's screen the rest stays blank in them; the program's
// cells are then all written, with colours.
void ScreenWriter::paintWhole() {
    output_.forget();
    output_.clear(Pen{});
    known_.fill({});
    // On a monochrome screen a cleared cell already looks like an empty one.
    if (!strings_.clearScreen.empty() && strings_.colourMode == ColourMode::Monochrome) {
        for (auto& row : shown_.cells)
            row.fill(EmptyCell);
        for (auto& row : known_)
            row.set();
    }
    shownValid_ = true;
    writeChanges();
}

void ScreenWriter::writeChanges() {
    if (!image_.cursorVisible) setCursorVisible(false);
    moveRows();
    for (int row = 0; row < rowsShown(); ++row)
        writeRow(row);
    placeCursor();
}

// Rows that moved up or down, as when a window gives way to a shorter one
// at the same top, are scrolled into place within a scroll region where
// that takes fewer bytes than writing them again.
void ScreenWriter::moveRows() {
    if (!movesLines() && (strings_.scrollRegion.empty() || strings_.scrollForward.empty() ||
                          strings_.scrollReverse.empty()))
        return;
    constexpr int LongestShift = 8;
    for (int row = 0; row < rowsShown(); ++row) {
        // A row of blanks is erased at little cost wherever it comes from.
        if (!rowKnown(row) || same(image_.cells[row], shown_.cells[row]) ||
            rowCost(row) <= ScrollCost)
            continue;
        for (int distance = 1; distance <= LongestShift; ++distance)
            for (const int shift : {distance, -distance}) {
                const int moved = movedRows(row, shift);
                if (moved == 0) continue;
                const int top = shift > 0 ? row : row + shift;
                const int bottom = shift > 0 ? row + moved - 1 + shift : row + moved - 1;
                if (!worthScrolling(top, bottom, shift, moved)) continue;
                scroll(top, toBottom(bottom, shift) ? size_.rows - 1 : bottom, shift);
                row += moved - 1;
                distance = LongestShift;
                break;
            }
    }
}

// How many rows from this one on show what the terminal shows shift rows
// further down (up, for a negative shift).
int ScreenWriter::movedRows(int row, int shift) const {
    int end = row;
    while (end < rowsShown() && end + shift >= 0 && end + shift < rowsShown() &&
           rowKnown(end + shift) && !same(image_.cells[end], shown_.cells[end]) &&
           same(image_.cells[end], shown_.cells[end + shift]))
        ++end;
    return end - row;
}

// The rows moved are not written again, but the rows scrolled in must be,
// and so must any of the region's rows that showed the right cells.
bool ScreenWriter::worthScrolling(int top, int bottom, int shift, int moved) const {
    const int distance = shift > 0 ? shift : -shift;
    int saved = 0, cost = 0;
    for (int row = top; row <= bottom; ++row) {
        const bool movedRow = shift > 0 ? row < top + moved : row >= top + distance;
        if (movedRow)
            saved += rowCost(row);
        else if (rowKnown(row) && same(image_.cells[row], shown_.cells[row]))
            cost += rowCost(row);
    }
    return saved > cost + scrollCost(bottom, distance);
}

// A region that ends above the terminal's last row takes lines put back
// below it; none are where the rows below it look the same moved as well,
// and those that come in at the bottom are empty.
bool ScreenWriter::toBottom(int bottom, int shift) const {
    const int last = size_.rows - 1;
    if (!movesLines() || rowsShown() != size_.rows || bottom >= last) return false;
    const auto empty = [&](int row) {
        return std::all_of(image_.cells[row].begin(), image_.cells[row].end(),
                           [](const Cell& cell) { return cell == EmptyCell; });
    };
    for (int row = bottom + 1; row <= last; ++row) {
        const int from = row + shift;
        if (from > last) {
            if (!empty(row)) return false;
        } else if (!rowKnown(from) || !same(image_.cells[row], shown_.cells[from])) {
            return false;
        }
    }
    return true;
}

// Where the rows to scroll in are to be mostly empty, the pen of an empty
// cell is taken first, so that they come in much as they are to look.
void ScreenWriter::takeEmptyPen(int first, int count) {
    if (strings_.colourMode != ColourMode::Monochrome && !strings_.erasesInColour) return;
    long empty = 0;
    for (int row = first; row < first + count; ++row)
        empty += std::count(image_.cells[row].begin(), image_.cells[row].end(), EmptyCell);
    if (2 * empty >= static_cast<long>(count) * ScreenColumns) output_.usePen(penOf(EmptyCell));
}

bool ScreenWriter::movesLines() const {
    return (!strings_.deleteLine.empty() || !strings_.deleteLines.empty()) &&
           (!strings_.insertLine.empty() || !strings_.insertLines.empty());
}

// About the bytes of a scroll: a move and the lines deleted, and another
// and the lines inserted where rows below the region must come back; or
// two scroll regions, a move and a scroll for each line.
int ScreenWriter::scrollCost(int bottom, int distance) const {
    constexpr int MoveCost = 8;
    if (!movesLines())
        return ScrollCost + distance * static_cast<int>(strings_.scrollForward.size());
    const int lines =
        static_cast<int>(lineStrings(strings_.deleteLine, strings_.deleteLines, distance).size());
    return bottom >= size_.rows - 1 ? MoveCost + lines : 2 * (MoveCost + lines);
}

// The string that deletes (or inserts) count lines, by its one-line form
// where it has no other.
std::string ScreenWriter::lineStrings(const std::string& one, const std::string& many,
                                      int count) const {
    if (count == 1 && !one.empty()) return one;
    if (!many.empty()) return withParameters(many, count);
    std::string bytes;
    for (int line = 0; line < count; ++line)
        bytes += one;
    return bytes;
}

// Rows move up by deleting lines at the region's top, down by inserting
// them there; lines inserted (deleted) below the region put the rows under
// it back. The cursor stays on its row, at its start.
void ScreenWriter::moveLines(int top, int bottom, int shift) {
    const int distance = shift > 0 ? shift : -shift;
    const bool restore = bottom < size_.rows - 1;
    const auto remove = [&](int row) {
        output_.moveTo(row, 0);
        output_.send(lineStrings(strings_.deleteLine, strings_.deleteLines, distance));
    };
    const auto add = [&](int row) {
        output_.moveTo(row, 0);
        output_.send(lineStrings(strings_.insertLine, strings_.insertLines, distance));
    };
    if (shift > 0) {
        remove(top);
        if (restore) add(bottom - distance + 1);
    } else {
        if (restore) remove(bottom - distance + 1);
        add(top);
    }
}

// Rows scrolled in are blanks of the terminal's own colours, or of the
// pen's background where it erases in colour: where that is how an empty
// cell looks, they need not be written.
bool ScreenWriter::scrolledInEmpty() const {
    return (strings_.colourMode == ColourMode::Monochrome || strings_.erasesInColour) &&
           output_.penIs(penOf(EmptyCell));
}

// About the bytes that writing the row takes: its characters but the
// blanks, which are erased, and a change of colours for each new attribute.
int ScreenWriter::rowCost(int row) const {
    constexpr int AttributeCost = 10;
    int cost = 0;
    for (int column = 0; column < ScreenColumns; ++column) {
        const Cell& cell = image_.cells[row][column];
        cost += glyphBytes_[cell.character];
        if (column > 0 && cell.attribute != image_.cells[row][column - 1].attribute)
            cost += AttributeCost;
    }
    return cost;
}

std::string ScreenWriter::fullScrollRegion() const {
    return withParameters(strings_.scrollRegion, 0, size_.rows - 1);
}

// Within the region from top to bottom the rows move up by shift (down,
// for a negative shift); the rows scrolled in are blank, to be written.
void ScreenWriter::scroll(int top, int bottom, int shift) {
    const int distance = shift > 0 ? shift : -shift;
    takeEmptyPen(shift > 0 ? bottom - distance + 1 : top, distance);
    if (movesLines()) {
        moveLines(top, bottom, shift);
    } else {
        output_.send(withParameters(strings_.scrollRegion, top, bottom));
        output_.forgetCursor(); // setting the region moves the cursor home
        output_.moveTo(shift > 0 ? bottom : top, 0);
        for (int line = 0; line < distance; ++line)
            output_.send(shift > 0 ? strings_.scrollForward : strings_.scrollReverse);
        output_.send(fullScrollRegion());
        output_.forgetCursor();
    }
    const bool empty = scrolledInEmpty();
    const auto scrolledIn = [&](int row) {
        known_[row].reset();
        if (!empty) return;
        shown_.cells[row].fill(EmptyCell);
        known_[row].set();
    };
    if (shift > 0) {
        for (int row = top; row <= bottom - distance; ++row) {
            shown_.cells[row] = shown_.cells[row + distance];
            known_[row] = known_[row + distance];
        }
        for (int row = bottom - distance + 1; row <= bottom; ++row)
            scrolledIn(row);
    } else {
        for (int row = bottom; row >= top + distance; --row) {
            shown_.cells[row] = shown_.cells[row - distance];
            known_[row] = known_[row - distance];
        }
        for (int row = top; row < top + distance; ++row)
            scrolledIn(row);
    }
}

bool ScreenWriter::changed(int row, int column) const {
    return !known_[row][column] || image_.cells[row][column] != shown_.cells[row][column];
}

void ScreenWriter::writeRow(int row) {
    if (known_[row].all() && same(image_.cells[row], shown_.cells[row])) return;
    int writtenBlanksEnd = 0; // blanks found before that are written, not erased
    for (int column = 0; column < ScreenColumns; ++column) {
        if (!changed(row, column)) continue;
        if (lastCell(row, column)) {
            writeLastCell(row);
            continue;
        }
        writeGap(row, column);
        if (!writeBlanks(row, column, writtenBlanksEnd)) writeCell(row, column);
    }
}

// A run of changed blanks of one attribute is erased where that takes
// fewer bytes, else written at once; column then moves to the run's last cell.
bool ScreenWriter::writeBlanks(int row, int& column, int& writtenBlanksEnd) {
    int blanks = column < writtenBlanksEnd ? 0 : changedBlanks(row, column);
    writtenBlanksEnd = std::max(writtenBlanksEnd, column + blanks);
    const Pen pen = penOf(image_.cells[row][column]);
    if (blanks == 0) return false;
    output_.moveTo(row, column);
    if (output_.erases(pen, blanks)) {
        output_.erase(pen, blanks);
    } else {
        // A run of blanks is written at once; the last cell keeps its care.
        blanks = std::min(blanks,
                          lastCell(row, ScreenColumns - 1) ? ScreenColumns - 1 - column : blanks);
        if (blanks == 0) return false;
        output_.putBlanks(pen, blanks);
    }
    std::copy_n(image_.cells[row].begin() + column, blanks, shown_.cells[row].begin() + column);
    for (int cell = column; cell < column + blanks; ++cell)
        known_[row].set(cell);
    column += blanks - 1;
    return true;
}

// How many changed blanks of one attribute there are from a cell on.
int ScreenWriter::changedBlanks(int row, int column) const {
    const Cell first = image_.cells[row][column];
    if (!blanks_[first.character]) return 0;
    int end = column;
    while (end < ScreenColumns && image_.cells[row][end] == first && changed(row, end))
        ++end;
    return end - column;
}

// A few unchanged cells between two changed ones are written again where
// that takes fewer bytes than moving the cursor over them.
void ScreenWriter::writeGap(int row, int column) {
    // No move along a row takes more bytes than this many cells.
    constexpr int LongestGap = 8;
    const int from = output_.column();
    if (!output_.at(row) || from >= column || column - from > LongestGap) return;
    const std::size_t moveCost = output_.moveCost(row, column);
    std::size_t bytes = 0;
    for (int gap = from; gap < column; ++gap) {
        const Cell& cell = image_.cells[row][gap];
        bytes += strings_.glyphs[cell.character].bytes.size();
        if (!output_.penIs(penOf(cell)) || bytes >= moveCost) return;
    }
    for (int gap = from; gap < column; ++gap)
        writeCell(row, gap);
}

void ScreenWriter::writeCell(int row, int column) {
    const Cell& cell = image_.cells[row][column];
    shown_.cells[row][column] = cell;
    known_[row].set(column);
    output_.moveTo(row, column);
    output_.put(penOf(cell), strings_.glyphs[cell.character].bytes);
}

// Writing the bottom right cell scrolls a terminal that wraps at once.
bool ScreenWriter::lastCell(int row, int column) const {
    return row == size_.rows - 1 && column == size_.columns - 1 && strings_.autoMargins &&
           !strings_.wrapsLate;
}

// The cell is written with the margins turned off, or written one cell to
// the left and pushed into place by the cell before it, inserted; a
// terminal that can do neither keeps it as it is.
void ScreenWriter::writeLastCell(int row) {
    constexpr int Last = ScreenColumns - 1;
    if (!strings_.autoMarginsOff.empty() && !strings_.autoMarginsOn.empty()) {
        output_.moveTo(row, Last);
        output_.send(strings_.autoMarginsOff);
        writeCell(row, Last);
        output_.send(strings_.autoMarginsOn);
        return;
    }
    const bool inserts = !strings_.insertCharacter.empty() ||
                         (!strings_.insertOn.empty() && !strings_.insertOff.empty());
    known_[row].set(Last);
    shown_.cells[row][Last] = image_.cells[row][Last];
    if (!inserts) return;
    const Cell& last = image_.cells[row][Last];
    output_.moveTo(row, Last - 1);
    output_.put(penOf(last), strings_.glyphs[last.character].bytes);
    output_.moveTo(row, Last - 1);
    const Cell& before = image_.cells[row][Last - 1];
    const Pen beforePen = penOf(before);
    output_.usePen(beforePen);
    if (!strings_.insertOn.empty() && !strings_.insertOff.empty()) {
        output_.send(strings_.insertOn);
        output_.send(strings_.glyphs[before.character].bytes);
        output_.send(strings_.insertOff);
    } else {
        output_.send(strings_.insertCharacter);
        output_.send(strings_.glyphs[before.character].bytes);
    }
    shown_.cells[row][Last - 1] = before;
    known_[row].set(Last - 1);
    output_.forget();
}

// Row 25 has no line on an 80 x 24 terminal; the cursor stays on the last.
void ScreenWriter::placeCursor() {
    if (!image_.cursorVisible) return;
    const int row = std::clamp(image_.cursorRow - 1, 0, rowsShown() - 1);
    const int column = std::clamp(image_.cursorColumn - 1, 0, ScreenColumns - 1);
    // Typing moves the cursor over a blank as often as it changes a cell.
    writeGap(row, column);
    output_.moveTo(row, column);
    setCursorVisible(true);
}

void ScreenWriter::setCursorVisible(bool visible) {
    const int state = visible ? 1 : 0;
    if (state == cursorState_) return;
    cursorState_ = state;
    output_.send(visible ? strings_.cursorNormal : strings_.cursorInvisible);
}

void ScreenWriter::showNotice(const std::vector<std::string>& lines) {
    if (finished_) return;
    output_.forget();
    output_.clear(Pen{});
    setCursorVisible(false);
    for (int line = 0; line < static_cast<int>(lines.size()) && line < size_.rows; ++line) {
        // The bottom right cell is left alone, as writing it may scroll.
        const int width = size_.columns - (line == size_.rows - 1 ? 1 : 0);
        const std::string text = lines[line].substr(0, static_cast<std::size_t>(width));
        output_.moveTo(line, 0);
        for (const char character : text)
            output_.put(Pen{}, std::string_view(&character, 1));
    }
    shownValid_ = false;
    send();
}

void ScreenWriter::ringBell() {
    if (finished_) return;
    output_.send(strings_.bell.empty() ? "\a" : strings_.bell);
    send();
}

void ScreenWriter::send() {
    if (!output_.pending()) return;
    sentAny_ = true;
    // What the terminal shows after a failed write is unknown: the next
    // frame is painted whole.
    if (!output_.flush()) {
        shownValid_ = false;
        cursorState_ = -1;
    }
}

std::string ScreenWriter::giveBack(bool blankScreen) const {
    std::string bytes = strings_.lineDrawingOff + strings_.normal + fullScrollRegion();
    if (blankScreen && !strings_.clearScreen.empty()) {
        bytes += strings_.clearScreen;
    } else if (strings_.fullScreenOff.empty() && !strings_.cursorAddress.empty()) {
        // The shell's prompt comes back on a line of its own below the screen.
        bytes += withParameters(strings_.cursorAddress, size_.rows - 1, 0);
        bytes += "\r\n";
    }
    return bytes + strings_.cursorNormal + strings_.keypadOff + strings_.fullScreenOff;
}

std::string ScreenWriter::resetSequence() const {
    return giveBack(false);
}

void ScreenWriter::finish() {
    if (finished_) return;
    finished_ = true;
    // A terminal that was never written to is left as it is.
    if (!sentAny_) {
        output_.discard();
        return;
    }
    bool blank = shownValid_;
    for (const auto& row : image_.cells)
        for (const Cell& cell : row)
            blank = blank && strings_.glyphs[cell.character].bytes == " ";
    output_.send(giveBack(blank));
    output_.flush();
}

} // namespace brevane
