#pragma once
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "cell_screen.h"
#include "console.h"

namespace brevane {

struct Window {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    int attribute = 0;
    int frameStyle = 0;
    int shadowStyle = 0;
    int saveOffset = 0;
};

// What a window looks like when it opens: its place and size (frame
// included), its attribute, and how it is framed, shadowed and drawn.
struct WindowSpec {
    int top = 1;
    int left = 1;
    int height = 3;
    int width = 3;
    int attribute = 7;
    int frameStyle = 1;
    int shadowStyle = 0;
    int growFlag = 0; // 1: drawn growing from its centre
};

struct Box {
    int top, left, height, width;
    friend bool operator==(const Box&, const Box&) = default;
};

// The boxes a growing window is drawn as, one after the other, each
// overdrawing the last, from a small box at its centre to the window itself.
std::vector<Box> growingBoxes(int top, int left, int height, int width);

class WindowStack;

// A window that is open for as long as this handle lives: it closes, and
// so puts back what it covered, when the handle goes out of scope or
// close() is called. Handles close in the reverse order of their opening,
// as scopes do. While an exception ends the run the window stays, so the
// last screen is there to be seen.
class [[nodiscard]] OpenWindow {
  public:
    explicit OpenWindow(WindowStack& windows);
    OpenWindow(OpenWindow&& other) noexcept;
    // No assignment: the window replaced would not be the one on top.
    OpenWindow& operator=(OpenWindow&&) = delete;
    ~OpenWindow();

    void close();

  private:
    WindowStack* windows_;
    int exceptionsAtOpen_;
};

// All pop-up boxes are windows on one stack. Opening saves the rectangle
// the window (and its shadow) covers; closing the top window puts those
// cells back, so closing always restores exactly what was there before.
class WindowStack {
  public:
    WindowStack(CellScreen& screen, Console& console);

    [[nodiscard]] OpenWindow openWindow(const WindowSpec& spec);
    // Closes the top window; its handle does so for the code that opened it.
    void closeWindow();
    void drawBox(int top, int left, int height, int width, int attribute, int frameStyle);
    void putWindowTitle(int position, std::string_view text);
    void printInWindow(int rowOffset, int columnOffset, std::string_view text);
    void printCentredInWindow(int rowOffset, std::string_view text);

    int windowCount() const { return windowCount_; }
    // Record n (1-based) of the stack; record windowCount() + 1 holds the
    // next window's save offset.
    const Window& record(int n) const { return records_.at(static_cast<std::size_t>(n)); }
    const Window& top() const { return record(windowCount_); }

  private:
    struct Rectangle {
        int row, column, rows, columns;
    };
    static Rectangle savedRectangle(const Window& w);
    Window& recordAt(int n);
    void drawGrowing(const Window& w);
    void drawShadow(const Window& w);
    void printOnRow(int row, int column, std::string_view text, int attribute);

    CellScreen& screen_;
    Console& console_;
    int windowCount_ = 0;
    std::vector<Window> records_;
    // Cells saved under the open windows, used like a stack. It grows when
    // a window needs more room than the 8001 cells it starts with.
    std::vector<std::uint16_t> screenSaveStore_;
};

} // namespace brevane
