#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_screen.h"
#include "configuration/configuration.h"
#include "console.h"
#include "platform/interfaces.h"
#include "window_stack.h"

namespace brevane {

// Where the bar of a list stands and which rows are on the screen: the
// rows from top, page of them at most. The bar never leaves the rows shown.
struct ListView {
    enum class Move { Up, Down, PageUp, PageDown, Home, End };

    std::size_t count = 0;
    std::size_t page = 1;
    std::size_t top = 0;
    std::size_t current = 0;

    void move(Move step);
    // The bar on the row, the rows scrolled only as far as needed to show it.
    void goTo(std::size_t row);
};

// What a scrolled list shows. Rows are counted from 0.
struct ScrollListSpec {
    std::string title;   // on the top of the frame
    std::string heading; // the titles of the columns, above the rows
    std::string help;    // the keys, under the rows
    std::size_t count = 0;
    // The text of a row; asked only for the rows on the screen.
    std::function<std::string(std::size_t row)> rowText;
    // The row that typed text leads to, nullopt when none; when not set,
    // typing is not taken.
    std::function<std::optional<std::size_t>(std::string_view typed)> find;
    // Lines under the rows (totals and the like), which take the place of
    // as many rows at the bottom of the page.
    std::vector<std::string> footer{};
};

// A list too long for the screen in a window that fills it, in the colours
// of the setup's menus: the operator moves the bar with Up, Down, PgUp,
// PgDn, Home and End, types the start of a row's key to go to it
// (Backspace takes one back) and chooses with Enter.
class ScrollList {
  public:
    // Rows shown at once.
    static constexpr std::size_t Page = 20;

    ScrollList(CellScreen& screen, Console& console, WindowStack& windows,
               const Configuration& config, Speaker& speaker)
        : screen_(screen), console_(console), windows_(windows), config_(config),
          speaker_(speaker) {}

    // The row chosen with Enter, or nullopt on Esc; the bar starts on the
    // row first. The window is closed again on return.
    std::optional<std::size_t> choose(const ScrollListSpec& spec, std::size_t first);

  private:
    void draw(const ScrollListSpec& spec, const ListView& view, const std::string& typed);
    // A typed character or Backspace: false when nothing leads anywhere.
    bool typeAhead(const ScrollListSpec& spec, const Key& key, std::string& typed, ListView& view);

    CellScreen& screen_;
    Console& console_;
    WindowStack& windows_;
    const Configuration& config_;
    Speaker& speaker_;
};

} // namespace brevane
