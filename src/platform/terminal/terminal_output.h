#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_style.h"
#include "terminal_strings.h"

namespace brevane {

// Takes bytes for the terminal and says how many it took, 0 or less when
// it took none (as write(2) does).
using OutputSink = std::function<long(std::string_view bytes)>;

// How a cell is drawn: its style, and whether its character is a letter of
// the terminal's line-drawing set.
struct Pen {
    CellStyle style;
    bool lineDrawing = false;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// The bytes that move the terminal's cursor and change its video
// attributes and colours, sent only where they differ from what was sent
// before, gathered until flush() hands them to the sink at once.
class TerminalOutput {
  public:
    TerminalOutput(const TerminalStrings& strings, int rows, int columns, OutputSink sink);

    void resize(int rows, int columns);
    // What the terminal shows is unknown: the cursor, attributes and colours.
    void forget();
    // Where the cursor stands is unknown; the attributes and colours are not.
    void forgetCursor() { cursorKnown_ = false; }
    // The terminal clears its screen in its own colours (or in the pen's,
    // where it erases in colour); the cursor is at the top left.
    void clear(const Pen& pen);
    void moveTo(int row, int column);
    // True when the cursor is known to be on the row; then column() is its column.
    bool at(int row) const { return cursorKnown_ && row == row_; }
    int column() const { return column_; }
    // How many bytes moveTo would send.
    std::size_t moveCost(int row, int column);
    // True when a cell of this pen needs no change of attributes or colours.
    bool penIs(const Pen& pen) const { return penKnown_ && pen == pen_; }
    // Sets the attributes and colours of the pen, for bytes sent as they are.
    void usePen(const Pen& pen) { setPen(pen); }
    // One cell's character, in the terminal's encoding, at the cursor.
    void put(const Pen& pen, std::string_view character);
    // Count blanks of the pen, written.
    void putBlanks(const Pen& pen, int count);
    // True when count blanks of the pen are fewer bytes erased than
    // written and look the same erased.
    bool erases(const Pen& pen, int count);
    // Blanks count cells from the cursor on, leaving the cursor where it is.
    void erase(const Pen& pen, int count);
    // A string of the terminal's own, such as its bell, sent as it is.
    void send(std::string_view bytes) { pending_ += bytes; }
    // Sends what was gathered, retrying what the sink did not take; false
    // when it could not all be sent, and then nothing of the screen is known.
    bool flush();
    // Drops what was gathered and not yet sent.
    void discard() { pending_.clear(); }
    bool pending() const { return !pending_.empty(); }

  private:
    void setPen(const Pen& pen);
    void turnOff(const Pen& pen);
    void setColours(const CellStyle& style);
    void attribute(const std::string& string);
    void endAttributes();
    // A string of one parameter, worked out once for each value.
    struct Formatted {
        const std::string* capability;
        std::vector<std::string> byValue;
    };
    const std::string& parameter(Formatted& strings, int value);
    const std::string& address(int row, int column);
    std::optional<std::string> along(int column);
    const std::string& move(int row, int column);
    std::string bestMove(int row, int column);

    const TerminalStrings& strings_;
    OutputSink sink_;
    int rows_, columns_;
    bool usesLineDrawing_;
    // The string that ends all attributes, without the choice of the plain
    // character set where it makes one.
    std::string normalKeepingSet_;
    std::string pending_;
    // The attribute strings of one change that are select graphic
    // rendition sequences are sent as one, their parameters joined.
    std::string renditionParameters_, lastRendition_;
    int renditions_ = 0;
    bool cursorKnown_ = false;
    int row_ = 0, column_ = 0;
    // Moves priced are often made next; cursor addresses are kept as made.
    struct Move {
        bool known;
        int fromRow, fromColumn, row, column;
        friend bool operator==(const Move&, const Move&) = default;
    };
    Move lastMove_{false, -1, -1, -1, -1};
    std::string lastMoveBytes_;
    std::vector<std::string> addresses_;
    Formatted columnAddresses_{&strings_.columnAddress, {}}, rights_{&strings_.cursorRight, {}},
        lefts_{&strings_.cursorLeftBy, {}}, erases_{&strings_.eraseCharacters, {}},
        foregrounds_{&strings_.foreground, {}}, backgrounds_{&strings_.background, {}};
    bool penKnown_ = false;
    Pen pen_;
};

} // namespace brevane
