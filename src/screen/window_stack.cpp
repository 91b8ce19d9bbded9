/*
 * Keeps pop-up windows on a stack and draws their frames, shadows, titles and text. openWindow
 * saves the cells the window and its shadow will cover, draws it, and returns a handle whose
 * closing makes closeWindow put those cells back. The saved cells share one store, and the record
 * above the top window holds the offset where the next save begins. Titles and text go to the top
 * window, so the order of opening and closing decides where they land.
 */
#include "window_stack.h"

#include <algorithm>
#include <utility>

#include "frame_styles.h"

namespace brevane {

namespace {
constexpr int ShadowCharacter = 32;
constexpr int ShadowAttribute = 112;
constexpr std::size_t InitialSaveCells = 8001;
} // namespace

// Record 0 is not used for a window. Record 1 exists from the start with saveOffset 0, so the
// first window saves at the beginning of the store.
WindowStack::WindowStack(CellScreen& screen, Console& console)
    : screen_(screen), console_(console), records_(2), screenSaveStore_(InitialSaveCells) {}

// Growing the vector can move the records, so a reference obtained earlier must not be used after
// a call with a higher number.
Window& WindowStack::recordAt(int n) {
    if (records_.size() <= static_cast<std::size_t>(n))
        records_.resize(static_cast<std::size_t>(n) + 1);
    return records_[static_cast<std::size_t>(n)];
}

// Opening and closing both use this rectangle, and drawShadow must stay inside it. For top 5, left
// 10, height 4 and width 20, style 1 gives row 5, column 8, 5 rows and 22 columns; style 2 gives
// the same size from column 10.
WindowStack::Rectangle WindowStack::savedRectangle(const Window& w) {
    switch (w.shadowStyle) {
    case 1:
        return {w.top, w.left - 2, w.height + 1, w.width + 2};
    case 2:
        return {w.top, w.left, w.height + 1, w.width + 2};
    default:
        return {w.top, w.left, w.height, w.width};
    }
}

// The count of exceptions in flight is kept so that the destructor reacts only to one thrown after
// the window opened, not to one already under way.
OpenWindow::OpenWindow(WindowStack& windows)
    : windows_(&windows), exceptionsAtOpen_(std::uncaught_exceptions()) {}

// The source gives up its pointer, so only the new handle closes the window.
OpenWindow::OpenWindow(OpenWindow&& other) noexcept
    : windows_(std::exchange(other.windows_, nullptr)), exceptionsAtOpen_(other.exceptionsAtOpen_) {
}

OpenWindow::~OpenWindow() {
    if (std::uncaught_exceptions() > exceptionsAtOpen_) return;
    close();
}

// The pointer is cleared before the call, so a second close() or the destructor does nothing.
// closeWindow takes whichever window is on top, which is why handles must close in reverse order.
void OpenWindow::close() {
    if (windows_ != nullptr) std::exchange(windows_, nullptr)->closeWindow();
}

OpenWindow WindowStack::openWindow(const WindowSpec& spec) {
    const auto& [top, left, height, width, attribute, frameStyle, shadowStyle, growFlag] = spec;
    console_.hideCursor();
    int n = windowCount_ + 1;
    Window& w = recordAt(n);
    // The offset was left in this record when the window below opened, and must be read before the
    // record is overwritten.
    int offset = w.saveOffset;
    w = Window{top, left, height, width, attribute & 0xFF, frameStyle, shadowStyle, offset};
    Rectangle saved = savedRectangle(w);
    long cells = std::max(0, saved.rows) * static_cast<long>(std::max(0, saved.columns));
    // Reserves 2 * cells + 1 elements for this window. A window of 5 by 24 with shadow style 2
    // covers 6 by 26 = 156 cells, so the next one starts 313 further on. This call may move the
    // records, so w is not used after it.
    recordAt(n + 1).saveOffset = static_cast<int>(offset + 2 * cells + 1);
    std::size_t needed = static_cast<std::size_t>(offset + 2 * cells + 1);
    if (screenSaveStore_.size() < needed) screenSaveStore_.resize(needed);
    windowCount_ = n;

    const Window& opened = records_[static_cast<std::size_t>(n)];
    // The save must come before any drawing, or closing would bring back parts of the window
    // itself. The store has its full size by now, since a later resize could invalidate the span.
    screen_.qsave(saved.row, saved.column, saved.rows, saved.columns,
                  std::span(screenSaveStore_).subspan(static_cast<std::size_t>(offset)));
    if (growFlag == 1)
        drawGrowing(opened);
    else
        drawBox(top, left, height, width, attribute, frameStyle);
    drawShadow(opened);
    return OpenWindow(*this);
}

// r2 and c2 lie one past the box's last row and column. Top 17, left 28, height 3 and width 24
// start at rows 18 to 19 and column 40 with step 4, and give boxes 8, 16 and 24 wide, all at full
// height.
std::vector<Box> growingBoxes(int top, int left, int height, int width) {
    int r1 = top + height / 2, r2 = top + height - height / 2;
    int c1 = left + width / 2, c2 = left + width - width / 2;
    // Wide windows grow by more columns per round, up to 4 a side, to keep pace with the rows: 24
    // by 10 gives 24 / 10 + 1 = 3. Height 0 is kept out of the division.
    int step = height != 0 ? std::min(width / height + 1, 4) : 4;
    int right = left + width, bottom = top + height;
    std::vector<Box> boxes;
    for (;;) {
        if (r1 > top) --r1;
        if (r2 < bottom) ++r2;
        if (c1 > left) c1 = std::max(c1 - step, left);
        if (c2 < right) c2 = std::min(c2 + step, right);
        boxes.push_back(Box{r1, c1, r2 - r1, c2 - c1});
        // Stops also when the box cannot reach its size (a rectangle given
        // inside out), so no window can hang the program.
        bool rowsDone = r1 <= top && r2 >= bottom, columnsDone = c1 <= left && c2 >= right;
        if (rowsDone && columnsDone) break;
        // Width -10 with height 5 gives step -1, which would move the sides the wrong way for
        // ever.
        if (step <= 0) break;
    }
    return boxes;
}

void WindowStack::drawGrowing(const Window& w) {
    for (const Box& box : growingBoxes(w.top, w.left, w.height, w.width))
        drawBox(box.top, box.left, box.height, box.width, w.attribute, w.frameStyle);
}

// The shadow is set one row down and two columns to the side. These cells lie outside the box but
// inside savedRectangle, so closing the window removes them too.
void WindowStack::drawShadow(const Window& w) {
    if (w.shadowStyle == 1) {
        screen_.qfill(w.top + 1, w.left - 2, w.height - 1, 2, ShadowCharacter, ShadowAttribute);
        screen_.qfill(w.top + w.height, w.left - 2, 1, w.width, ShadowCharacter, ShadowAttribute);
    } else if (w.shadowStyle == 2) {
        screen_.qfill(w.top + 1, w.left + w.width, w.height - 1, 2, ShadowCharacter,
                      ShadowAttribute);
        screen_.qfill(w.top + w.height, w.left + 2, 1, w.width, ShadowCharacter, ShadowAttribute);
    }
}

void WindowStack::closeWindow() {
    if (windowCount_ == 0) {
        console_.write("NO WINDOW TO REMOVE");
        console_.newLine();
        console_.showCursor();
        return;
    }
    const Window& w = records_[static_cast<std::size_t>(windowCount_)];
    Rectangle saved = savedRectangle(w);
    screen_.qrest(saved.row, saved.column, saved.rows, saved.columns,
                  std::span<const std::uint16_t>(screenSaveStore_)
                      .subspan(static_cast<std::size_t>(w.saveOffset)));
    // The record keeps its saveOffset, so the next window opened at this depth reuses the same
    // part of the store.
    --windowCount_;
    console_.showCursor();
}

void WindowStack::drawBox(int top, int left, int height, int width, int attribute, int frameStyle) {
    // A box this small has no room inside its frame and is not drawn, which also skips the first
    // tiny boxes of a growing window.
    if (height <= 2 || width <= 2) return;
    if (frameStyle < 1 || frameStyle > FrameStyleCount) {
        screen_.qfill(top, left, height, width, ' ', attribute);
        return;
    }
    const FrameCharacters& f = FrameStyles[static_cast<std::size_t>(frameStyle - 1)];
    int right = left + width - 1, bottom = top + height - 1;
    screen_.qfill(top, left, 1, 1, f.topLeft, attribute);
    screen_.qfill(top, left + 1, 1, width - 2, f.horizontal, attribute);
    screen_.qfill(top, right, 1, 1, f.topRight, attribute);
    screen_.qfill(top + 1, left, height - 2, 1, f.vertical, attribute);
    screen_.qfill(top + 1, right, height - 2, 1, f.vertical, attribute);
    screen_.qfill(bottom, left, 1, 1, f.bottomLeft, attribute);
    screen_.qfill(bottom, left + 1, 1, width - 2, f.horizontal, attribute);
    screen_.qfill(bottom, right, 1, 1, f.bottomRight, attribute);
    // Blanking the inside also wipes the smaller frame drawn just before when a window grows.
    screen_.qfill(top + 1, left + 1, height - 2, width - 2, ' ', attribute);
}

// Positions 1 to 3 are left, centre and right on the top border, 4 to 6 the same on the bottom.
// The text is not shortened here, so it has to fit the window.
void WindowStack::putWindowTitle(int position, std::string_view text) {
    if (windowCount_ == 0) return;
    const Window& w = top();
    int length = static_cast<int>(text.size());
    int bottom = w.top + w.height - 1;
    switch (position) {
    case 1:
        screen_.qprint(w.top, w.left + 2, text, w.attribute);
        break;
    case 2:
        screen_.qprintc(w.top, w.left, w.left + w.width - 1, text, w.attribute);
        break;
    case 3:
        // Leaves the corner and one border cell free: with left 10, width 30 and 8 characters the
        // title fills columns 30 to 37, and the corner is at 39.
        screen_.qprint(w.top, w.left + w.width - length - 2, text, w.attribute);
        break;
    case 4:
        screen_.qprint(bottom, w.left + 2, text, w.attribute);
        break;
    case 5:
        screen_.qprintc(bottom, w.left, w.left + w.width - 1, text, w.attribute);
        break;
    case 6:
        screen_.qprint(bottom, w.left + w.width - length - 2, text, w.attribute);
        break;
    default:
        break;
    }
}

// Text in a window stays on its own row: a text too long for the screen
// (a long file name in a warning) would otherwise wrap onto rows the window
// has not saved, and closing the window would not restore them.
void WindowStack::printOnRow(int row, int column, std::string_view text, int attribute) {
    // Counts the starting column itself: on 80 columns, column 70 leaves room for 11 characters.
    long room = ScreenColumns - column + 1;
    if (room <= 0) return;
    if (static_cast<long>(text.size()) > room)
        text = text.substr(0, static_cast<std::size_t>(room));
    screen_.qprint(row, column, text, attribute);
}

// Offsets count from the frame's top left corner, so row 1 is the first line inside and column 2
// leaves a blank after the border.
void WindowStack::printInWindow(int rowOffset, int columnOffset, std::string_view text) {
    if (windowCount_ == 0) return;
    const Window& w = top();
    printOnRow(w.top + rowOffset, w.left + columnOffset, text, w.attribute);
}

void WindowStack::printCentredInWindow(int rowOffset, std::string_view text) {
    if (windowCount_ == 0 || text.empty()) return;
    const Window& w = top();
    // Only the start column is worked out here, so that the text still passes through the cut in
    // printOnRow.
    int start = CellScreen::qprintcStart(w.left, w.left + w.width, text.size());
    printOnRow(w.top + rowOffset, start, text, w.attribute);
}

} // namespace brevane
