#include "scroll_list.h"

#include <algorithm>

#include "menus.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr int ListTop = 1;
constexpr int ListHeight = 24;
constexpr int InnerLeft = 2;
constexpr long InnerWidth = ScreenColumns - 2;
constexpr int HeadingRow = ListTop + 1;
constexpr int FirstRow = HeadingRow + 1;
constexpr int StatusRow = FirstRow + static_cast<int>(ScrollList::Page);
constexpr long LongestTyped = 14;

std::string fitted(std::string_view text) {
    std::string shown = text::left(text, InnerWidth);
    shown.resize(static_cast<std::size_t>(InnerWidth), ' ');
    return shown;
}

// A footer never takes more than half the page.
std::size_t rowsShown(const ScrollListSpec& spec) {
    return ScrollList::Page - std::min(spec.footer.size(), ScrollList::Page / 2);
}

std::optional<ListView::Move> moveFor(const Key& key) {
    if (!key.isExtended()) return std::nullopt;
    switch (key.scan) {
    case keys::ScanUp:
        return ListView::Move::Up;
    case keys::ScanDown:
        return ListView::Move::Down;
    case keys::ScanPageUp:
        return ListView::Move::PageUp;
    case keys::ScanPageDown:
        return ListView::Move::PageDown;
    case keys::ScanHome:
        return ListView::Move::Home;
    case keys::ScanEnd:
        return ListView::Move::End;
    default:
        return std::nullopt;
    }
}
} // namespace

void ListView::goTo(std::size_t row) {
    if (count == 0) return;
    current = std::min(row, count - 1);
    if (current < top) top = current;
    if (current >= top + page) top = current + 1 - page;
}

void ListView::move(Move step) {
    if (count == 0) return;
    switch (step) {
    case Move::Up:
        goTo(current == 0 ? 0 : current - 1);
        break;
    case Move::Down:
        goTo(current + 1);
        break;
    case Move::PageUp:
        // The page above, the bar keeping its place on the screen.
        top = top > page ? top - page : 0;
        current = current > page ? current - page : 0;
        goTo(current);
        break;
    case Move::PageDown: {
        const std::size_t lastTop = count > page ? count - page : 0;
        top = std::min(top + page, lastTop);
        goTo(current + page);
        break;
    }
    case Move::Home:
        goTo(0);
        break;
    case Move::End:
        goTo(count - 1);
        break;
    }
}

std::optional<std::size_t> ScrollList::choose(const ScrollListSpec& spec, std::size_t first) {
    const OpenWindow window = windows_.openWindow({.top = ListTop,
                                                   .left = 1,
                                                   .height = ListHeight,
                                                   .width = ScreenColumns,
                                                   .attribute = config_.menuWindowColor});
    windows_.putWindowTitle(2, spec.title);
    console_.hideCursor();
    ListView view{spec.count, rowsShown(spec), 0, 0};
    view.goTo(first);
    std::string typed;
    for (;;) {
        draw(spec, view, typed);
        const Key key = console_.waitForKey();
        if (key == keys::ascii(keys::Escape)) return std::nullopt;
        if (key == keys::ascii(keys::Enter)) {
            if (spec.count > 0) return view.current;
            continue;
        }
        if (const std::optional<ListView::Move> step = moveFor(key)) {
            typed.clear();
            view.move(*step);
        } else if (!typeAhead(spec, key, typed, view)) {
            speaker_.beep();
        }
    }
}

bool ScrollList::typeAhead(const ScrollListSpec& spec, const Key& key, std::string& typed,
                           ListView& view) {
    if (!spec.find || key.isExtended()) return false;
    std::string wanted = typed;
    if (key.code == keys::Backspace) {
        if (wanted.empty()) return false;
        wanted.pop_back();
    } else if (key.code >= ' ' && key.code < 127 &&
               static_cast<long>(wanted.size()) < LongestTyped) {
        wanted += text::upper(std::string(1, static_cast<char>(key.code)));
    } else {
        return false;
    }
    if (wanted.empty()) {
        typed.clear();
        return true;
    }
    const std::optional<std::size_t> row = spec.find(wanted);
    if (!row) return false;
    typed = wanted;
    view.goTo(*row);
    return true;
}

void ScrollList::draw(const ScrollListSpec& spec, const ListView& view, const std::string& typed) {
    const int attribute = config_.menuWindowColor;
    screen_.qprint(HeadingRow, InnerLeft, fitted(" " + spec.heading), attribute);
    const std::size_t rows = rowsShown(spec);
    for (std::size_t i = rows; i < Page; ++i)
        screen_.qprint(FirstRow + static_cast<int>(i), InnerLeft,
                       fitted(" " + spec.footer[i - rows]), attribute);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::size_t row = view.top + i;
        const int screenRow = FirstRow + static_cast<int>(i);
        const bool shown = row < spec.count;
        const std::string text = shown ? " " + spec.rowText(row) : "";
        screen_.qprint(screenRow, InnerLeft, fitted(text),
                       shown && row == view.current ? HighlightAttribute : attribute);
    }
    std::string status = spec.count == 0 ? std::string()
                                         : " " + std::to_string(view.current + 1) + " of " +
                                               std::to_string(spec.count);
    if (!typed.empty()) status += "   Find: " + typed;
    status.resize(std::max<std::size_t>(status.size() + 2, InnerWidth - spec.help.size() - 1), ' ');
    screen_.qprint(StatusRow, InnerLeft, fitted(status + spec.help), attribute);
}

} // namespace brevane
