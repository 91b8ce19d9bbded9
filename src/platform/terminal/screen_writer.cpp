#include "screen_writer.h"

#include <cerrno>
#include <cstring>
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include "terminal_type.h"

namespace brevane {

namespace {

// The colour numbers of setf and setb have blue and red swapped.
int toggled(int colour) {
    return (colour & ~5) | ((colour & 1) << 2) | ((colour & 4) >> 2);
}

} // namespace

void ScreenWriter::setUp(ColourMode mode, bool lineDrawingUsed) {
    mode_ = mode;
    lineDrawingUsed_ = lineDrawingUsed;
    moveTo_ = terminfoString("cup");
    moveAlong_ = terminfoString("hpa");
    moveDown_ = terminfoString("cud1");
    erase_ = terminfoString("ech");
    erasesInColour_ = tigetflag("bce") > 0;
    normal_ = terminfoString("sgr0");
    bold_ = terminfoString("bold");
    blink_ = terminfoString("blink");
    reverse_ = terminfoString("rev");
    lineDrawingOn_ = terminfoString("smacs");
    lineDrawingOff_ = terminfoString("rmacs");
    foreground_ = terminfoString("setaf");
    background_ = terminfoString("setab");
    toggledColours_ = foreground_.empty() || background_.empty();
    if (toggledColours_) {
        foreground_ = terminfoString("setf");
        background_ = terminfoString("setb");
    }
}

void ScreenWriter::forget() {
    wrote_ = false;
    cursorKnown_ = false;
    penKnown_ = false;
    coloursKnown_ = false;
}

void ScreenWriter::append(const std::string& capability, int value) {
    if (capability.empty()) return;
    pending_ += tiparm(capability.c_str(), value);
}

// Along the row the column alone is named where the terminal can.
// The last move worked out is kept: a move is often priced and then made.
const std::string& ScreenWriter::move(int row, int column) const {
    const Move wanted{cursorKnown_, row_, column_, row, column};
    if (!(wanted == lastMove_)) {
        lastMove_ = wanted;
        lastMoveBytes_ = bestMove(row, column);
    }
    return lastMoveBytes_;
}

std::string ScreenWriter::bestMove(int row, int column) const {
    if (!cursorKnown_) return tiparm(moveTo_.c_str(), row, column);
    if (row == row_ && column == column_) return {};
    if (moveAlong_.empty()) return tiparm(moveTo_.c_str(), row, column);
    std::string along = tiparm(moveAlong_.c_str(), column);
    if (row == row_) return along;
    std::string cursorAddress = tiparm(moveTo_.c_str(), row, column);
    // To the next row: down a line and along it, never from the last row,
    // where going down would scroll.
    if (row == row_ + 1 && !moveDown_.empty() &&
        moveDown_.size() + along.size() < cursorAddress.size())
        return moveDown_ + along;
    return cursorAddress;
}

std::size_t ScreenWriter::moveCost(int row, int column) const {
    return move(row, column).size();
}

void ScreenWriter::moveTo(int row, int column) {
    wrote_ = true;
    pending_ += move(row, column);
    cursorKnown_ = true;
    row_ = row;
    column_ = column;
}

void ScreenWriter::put(const Pen& pen, std::string_view character) {
    setPen(pen);
    pending_ += character;
    // At the right margin the terminal may wait to wrap or may have
    // wrapped: the next cell is reached by a move.
    if (++column_ >= COLS) cursorKnown_ = false;
}

bool ScreenWriter::erases(const Pen& pen, int count) const {
    const CellStyle& style = pen.style;
    if (erase_.empty() || pen.lineDrawing || style.bold || style.blink || style.reverse)
        return false;
    if (mode_ != ColourMode::Monochrome && !erasesInColour_) return false;
    // After the erase the cursor is moved on past the blanks, at about the
    // cost of a move along the row; the erase itself is at least 4 bytes.
    constexpr std::size_t MoveCost = 8;
    if (count <= 4 + static_cast<int>(MoveCost)) return false;
    return static_cast<std::size_t>(count) > std::strlen(tiparm(erase_.c_str(), count)) + MoveCost;
}

void ScreenWriter::erase(const Pen& pen, int count) {
    setPen(pen);
    append(erase_, count);
}

// As curses does: the line-drawing set is left with its own string, other
// attributes only with the one that ends them all (and the colours), after
// which the ones still wanted are turned on again.
void ScreenWriter::turnOff(const Pen& pen) {
    if (penKnown_ && pen_.lineDrawing && !pen.lineDrawing && !lineDrawingOff_.empty()) {
        pending_ += lineDrawingOff_;
        pen_.lineDrawing = false;
    }
    const CellStyle& was = pen_.style;
    const CellStyle& wanted = pen.style;
    const bool off = !penKnown_ || (was.bold && !wanted.bold) || (was.blink && !wanted.blink) ||
                     (was.reverse && !wanted.reverse) || (pen_.lineDrawing && !pen.lineDrawing);
    if (!off) return;
    if (!penKnown_ && lineDrawingUsed_) pending_ += lineDrawingOff_;
    pending_ += normal_;
    pen_ = Pen{};
    coloursKnown_ = false;
}

void ScreenWriter::setPen(const Pen& pen) {
    if (penKnown_ && pen == pen_ && coloursKnown_) return;
    turnOff(pen);
    penKnown_ = true;
    if (pen.style.bold && !pen_.style.bold) pending_ += bold_;
    if (pen.style.blink && !pen_.style.blink) pending_ += blink_;
    if (pen.style.reverse && !pen_.style.reverse) pending_ += reverse_;
    if (pen.lineDrawing && !pen_.lineDrawing) pending_ += lineDrawingOn_;
    pen_ = pen;
    setColours(pen.style.pair);
}

void ScreenWriter::setColours(int pair) {
    if (mode_ == ColourMode::Monochrome) {
        coloursKnown_ = true;
        return;
    }
    PairColours colours = coloursOfPair(pair, mode_);
    if (toggledColours_) colours = {toggled(colours.foreground), toggled(colours.background)};
    if (!coloursKnown_ || colours.foreground != foregroundColour_)
        append(foreground_, colours.foreground);
    if (!coloursKnown_ || colours.background != backgroundColour_)
        append(background_, colours.background);
    coloursKnown_ = true;
    foregroundColour_ = colours.foreground;
    backgroundColour_ = colours.background;
}

void ScreenWriter::flush() {
    for (std::string_view rest = pending_; !rest.empty();) {
        const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break; // the terminal is gone; nothing more can be shown
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    pending_.clear();
}

void ScreenWriter::handBack(int row, int column) {
    if (!wrote_) return;
    setPen(Pen{});
    flush();
    // Curses' own idea of the attributes and the cursor is brought to what
    // the terminal now has.
    vid_attr(A_NORMAL, 0, nullptr);
    mvcur(-1, -1, row, column);
    forget();
}

} // namespace brevane
