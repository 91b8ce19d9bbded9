#include "terminal_output.h"

#include "terminal_type.h"

#include <algorithm>

namespace brevane {

namespace {

// The colour numbers of setf and setb have blue and red swapped.
int blueFirst(int colour) {
    return (colour & ~5) | ((colour & 1) << 2) | ((colour & 4) >> 2);
}

// The length of a select graphic rendition sequence (ESC [ digits and
// semicolons m) at the start of the bytes, or 0.
std::size_t renditionLength(std::string_view bytes) {
    if (!bytes.starts_with("\x1b[")) return 0;
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        if (bytes[i] == 'm') return i + 1;
        if ((bytes[i] < '0' || bytes[i] > '9') && bytes[i] != ';') return 0;
    }
    return 0;
}

// A sink that takes nothing this many times in a row has failed.
constexpr int WriteAttempts = 3;

} // namespace

TerminalOutput::TerminalOutput(const TerminalStrings& strings, int rows, int columns,
                               OutputSink sink)
    : strings_(strings), sink_(std::move(sink)), rows_(rows), columns_(columns),
      usesLineDrawing_(std::any_of(strings.glyphs.begin(), strings.glyphs.end(),
                                   [](const Glyph& glyph) { return glyph.lineDrawing; })),
      normalKeepingSet_(strings.normal) {
    const std::string& set = strings.lineDrawingOff;
    if (const std::size_t at = set.empty() ? std::string::npos : normalKeepingSet_.find(set);
        at != std::string::npos)
        normalKeepingSet_.erase(at, set.size());
}

void TerminalOutput::resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    addresses_.clear();
    lastMove_ = {false, -1, -1, -1, -1};
    forget();
}

void TerminalOutput::forget() {
    cursorKnown_ = false;
    penKnown_ = false;
}

void TerminalOutput::clear(const Pen& pen) {
    if (strings_.clearScreen.empty()) return;
    if (strings_.erasesInColour)
        setPen(pen);
    else
        setPen(Pen{});
    pending_ += strings_.clearScreen;
    cursorKnown_ = true;
    row_ = column_ = 0;
}

const std::string& TerminalOutput::parameter(Formatted& strings, int value) {
    static const std::string none;
    if (strings.capability->empty() || value < 0) return none;
    const auto index = static_cast<std::size_t>(value);
    if (strings.byValue.size() <= index) strings.byValue.resize(index + 1);
    std::string& bytes = strings.byValue[index];
    if (bytes.empty()) bytes = withParameters(*strings.capability, value);
    return bytes;
}

const std::string& TerminalOutput::address(int row, int column) {
    const auto size = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    if (addresses_.size() != size) addresses_.assign(size, {});
    std::string& bytes =
        addresses_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                   static_cast<std::size_t>(column)];
    if (bytes.empty()) bytes = withParameters(strings_.cursorAddress, row, column);
    return bytes;
}

// The fewest bytes that take the cursor to the column of its row, if any do.
std::optional<std::string> TerminalOutput::along(int column) {
    if (column == column_) return std::string();
    std::optional<std::string> best;
    const auto consider = [&](std::string bytes) {
        if (!bytes.empty() && (!best || bytes.size() < best->size())) best = std::move(bytes);
    };
    consider(parameter(columnAddresses_, column));
    if (column == 0) consider(strings_.carriageReturn);
    // A terminal without hpa (a vt220) goes along by its start or by steps.
    if (column > 0 && !strings_.carriageReturn.empty() && !strings_.cursorRight.empty())
        consider(strings_.carriageReturn + parameter(rights_, column));
    if (column > column_) consider(parameter(rights_, column - column_));
    if (column < column_) consider(parameter(lefts_, column_ - column));
    if (column == column_ - 1) consider(strings_.cursorLeft);
    return best;
}

// The last move worked out is kept: a move is often priced and then made.
const std::string& TerminalOutput::move(int row, int column) {
    const Move wanted{cursorKnown_, row_, column_, row, column};
    if (!(wanted == lastMove_)) {
        lastMove_ = wanted;
        lastMoveBytes_ = bestMove(row, column);
    }
    return lastMoveBytes_;
}

std::string TerminalOutput::bestMove(int row, int column) {
    if (!cursorKnown_) return address(row, column);
    if (row == row_ && column == column_) return {};
    std::string best = address(row, column);
    // Along the row, or down a line and along it (never from the last
    // row, where going down would scroll).
    std::optional<std::string> alongRow;
    if (row == row_)
        alongRow = along(column);
    else if (row == row_ + 1 && !strings_.cursorDown.empty())
        if (auto rest = along(column)) alongRow = strings_.cursorDown + *rest;
    if (alongRow && alongRow->size() < best.size()) best = std::move(*alongRow);
    return best;
}

std::size_t TerminalOutput::moveCost(int row, int column) {
    return move(row, column).size();
}

void TerminalOutput::moveTo(int row, int column) {
    const std::string& bytes = move(row, column);
    if (!bytes.empty() && !strings_.movesInAttributes && penKnown_ && !(pen_ == Pen{})) {
        // This terminal may not move with attributes on.
        setPen(Pen{});
        pending_ += move(row, column);
    } else {
        pending_ += bytes;
    }
    cursorKnown_ = true;
    row_ = row;
    column_ = column;
}

void TerminalOutput::put(const Pen& pen, std::string_view character) {
    setPen(pen);
    pending_ += character;
    // At the right margin the terminal may wait to wrap or may have
    // wrapped: the next cell is reached by a move.
    if (++column_ >= columns_) cursorKnown_ = false;
}

void TerminalOutput::putBlanks(const Pen& pen, int count) {
    setPen(pen);
    pending_.append(static_cast<std::size_t>(count), ' ');
    column_ += count;
    if (column_ >= columns_) cursorKnown_ = false;
}

bool TerminalOutput::erases(const Pen& pen, int count) {
    const CellStyle& style = pen.style;
    if (strings_.eraseCharacters.empty() || pen.lineDrawing || style.bold || style.blink ||
        style.reverse)
        return false;
    // Erased cells take the background colour only where the terminal
    // erases in colour; elsewhere they show the terminal's own.
    if (strings_.colourMode != ColourMode::Monochrome && !strings_.erasesInColour) return false;
    // After the erase the cursor is moved on past the blanks, at about the
    // cost of a move along the row; the erase itself is at least 4 bytes.
    constexpr std::size_t MoveCost = 8;
    if (count <= 4 + static_cast<int>(MoveCost)) return false;
    return static_cast<std::size_t>(count) > parameter(erases_, count).size() + MoveCost;
}

void TerminalOutput::erase(const Pen& pen, int count) {
    setPen(pen);
    pending_ += parameter(erases_, count);
}

// The select graphic rendition sequences of one change of pen are sent as
// one, their parameters joined by semicolons, as every terminal that takes
// them reads them; the other bytes of the change (a character set chosen)
// go before them, as they do not depend on each other.
void TerminalOutput::attribute(const std::string& string) {
    std::string_view rest = string;
    while (!rest.empty()) {
        if (const std::size_t length = renditionLength(rest); length > 0) {
            const std::string_view parameters = rest.substr(2, length - 3);
            if (renditions_++ > 0) renditionParameters_ += ';';
            renditionParameters_ += parameters.empty() ? "0" : parameters;
            lastRendition_ = rest.substr(0, length);
            rest.remove_prefix(length);
            continue;
        }
        pending_ += rest.front();
        rest.remove_prefix(1);
    }
}

void TerminalOutput::endAttributes() {
    if (renditions_ == 1) pending_ += lastRendition_;
    if (renditions_ > 1) pending_ += "\x1b[" + renditionParameters_ + "m";
    renditions_ = 0;
    renditionParameters_.clear();
}

// As curses does: the line-drawing set is left with its own string, other
// attributes only with the one that ends them all (and the colours), after
// which the ones still wanted are turned on again.
void TerminalOutput::turnOff(const Pen& pen) {
    if (penKnown_ && pen_.lineDrawing && !pen.lineDrawing && !strings_.lineDrawingOff.empty()) {
        attribute(strings_.lineDrawingOff);
        pen_.lineDrawing = false;
    }
    const CellStyle& was = pen_.style;
    const CellStyle& wanted = pen.style;
    const bool off = !penKnown_ || (was.bold && !wanted.bold) || (was.blink && !wanted.blink) ||
                     (was.reverse && !wanted.reverse) || (pen_.lineDrawing && !pen.lineDrawing) ||
                     (was.foreground != DefaultColour && wanted.foreground == DefaultColour);
    if (!off) return;
    if (!penKnown_ && usesLineDrawing_) attribute(strings_.lineDrawingOff);
    // Once a whole reset has chosen the plain character set, the set is
    // known here (left above where it was not), and need not be chosen again.
    attribute(penKnown_ ? normalKeepingSet_ : strings_.normal);
    pen_ = Pen{};
    penKnown_ = true;
}

void TerminalOutput::setPen(const Pen& pen) {
    if (penKnown_ && pen == pen_) return;
    turnOff(pen);
    if (pen.style.bold && !pen_.style.bold) attribute(strings_.bold);
    if (pen.style.blink && !pen_.style.blink) attribute(strings_.blink);
    if (pen.style.reverse && !pen_.style.reverse) attribute(strings_.reverse);
    if (pen.lineDrawing && !pen_.lineDrawing) attribute(strings_.lineDrawingOn);
    setColours(pen.style);
    endAttributes();
    pen_ = pen;
}

void TerminalOutput::setColours(const CellStyle& style) {
    const auto colour = [&](Formatted& strings, int now, int wanted) {
        if (wanted == DefaultColour || wanted == now) return;
        attribute(parameter(strings, strings_.blueFirstColours ? blueFirst(wanted) : wanted));
    };
    colour(foregrounds_, pen_.style.foreground, style.foreground);
    colour(backgrounds_, pen_.style.background, style.background);
}

bool TerminalOutput::flush() {
    std::string_view rest = pending_;
    for (int failures = 0; !rest.empty() && failures < WriteAttempts;) {
        const long taken = sink_(rest);
        if (taken <= 0) {
            ++failures;
            continue;
        }
        failures = 0;
        rest.remove_prefix(std::min(rest.size(), static_cast<std::size_t>(taken)));
    }
    pending_.clear();
    if (rest.empty()) return true;
    forget();
    return false;
}

} // namespace brevane
