#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace brevane {

// How the printer prints a character: the print modes that were on when
// it came. Letter quality changes how crisp a dot-matrix letter is, not
// its shape or place, so a page drawn as PDF looks the same either way.
struct Face {
    bool letterQuality = false;
    bool italics = false;
    bool doubleWidth = false;
    bool underline = false;
    bool doubleHeight = false;
    bool operator==(const Face&) const = default;
};

// One column of a printed line. A double-width character fills its own
// column and the next; that next one holds Covered.
struct PrintedCell {
    static constexpr char32_t Covered = 0;
    char32_t character = U' ';
    Face face;
    bool operator==(const PrintedCell&) const = default;
};

// One sheet as the printer leaves it: 66 lines of 80 columns at 10
// characters and 6 lines to the inch. Lines and columns count from 1.
class PrintedPage {
  public:
    static constexpr int LineCount = 66;
    static constexpr int ColumnCount = 80;

    PrintedPage() : lines_(LineCount) {}

    // A blank normal cell where nothing was printed, and outside the page.
    const PrintedCell& cell(int line, int column) const;
    // The line's characters, double-width ones once, without trailing
    // blanks.
    std::u32string text(int line) const;
    // The columns of the line that hold anything, from the left.
    int width(int line) const;

    // Prints a character of the face at the column, doubleWidth taking
    // two. A blank that is not underlined leaves what is already there, as
    // the printer's head leaves no ink for it; anything else replaces what
    // it covers.
    void print(int line, int column, char32_t character, Face face);

  private:
    void clearCell(std::vector<PrintedCell>& cells, int column);

    std::vector<std::vector<PrintedCell>> lines_;
};

} // namespace brevane
