#include "printed_page.h"

namespace brevane {

namespace {
const PrintedCell Blank{};

bool inside(int line, int column) {
    return line >= 1 && line <= PrintedPage::LineCount && column >= 1 &&
           column <= PrintedPage::ColumnCount;
}
} // namespace

const PrintedCell& PrintedPage::cell(int line, int column) const {
    if (!inside(line, column)) return Blank;
    const std::vector<PrintedCell>& cells = lines_[static_cast<std::size_t>(line - 1)];
    return column <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column - 1)]
                                                    : Blank;
}

int PrintedPage::width(int line) const {
    if (!inside(line, 1)) return 0;
    const std::vector<PrintedCell>& cells = lines_[static_cast<std::size_t>(line - 1)];
    int width = static_cast<int>(cells.size());
    while (width > 0 && cells[static_cast<std::size_t>(width - 1)] == Blank)
        --width;
    return width;
}

std::u32string PrintedPage::text(int line) const {
    std::u32string text;
    for (int column = 1; column <= width(line); ++column)
        if (const char32_t character = cell(line, column).character;
            character != PrintedCell::Covered)
            text += character;
    return text;
}

// Half of a double-width character cannot stay alone: the other half
// becomes a blank.
void PrintedPage::clearCell(std::vector<PrintedCell>& cells, int column) {
    const auto at = static_cast<std::size_t>(column - 1);
    if (cells[at].face.doubleWidth) {
        if (cells[at].character == PrintedCell::Covered)
            cells[at - 1] = Blank;
        else if (at + 1 < cells.size())
            cells[at + 1] = Blank;
    }
    cells[at] = Blank;
}

void PrintedPage::print(int line, int column, char32_t character, Face face) {
    const int span = face.doubleWidth ? 2 : 1;
    if (!inside(line, column) || !inside(line, column + span - 1)) return;
    if (character == U' ' && !face.underline) return;
    std::vector<PrintedCell>& cells = lines_[static_cast<std::size_t>(line - 1)];
    if (static_cast<int>(cells.size()) < column + span - 1)
        cells.resize(static_cast<std::size_t>(column + span - 1));
    for (int covered = column; covered < column + span; ++covered)
        clearCell(cells, covered);
    cells[static_cast<std::size_t>(column - 1)] = {character, face};
    if (span == 2) cells[static_cast<std::size_t>(column)] = {PrintedCell::Covered, face};
}

} // namespace brevane
