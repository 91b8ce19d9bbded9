#include "menus.h"

#include <algorithm>

namespace brevane {

namespace {
enum class Move { None, Up, Down, Choose };

// An extended key is reduced to its scan code, so the capital letters
// H and K (72, 75) move the bar up and P and M (80, 77) move it down.
Move moveFor(const Key& key) {
    int c = key.isExtended() ? key.scan : key.code;
    switch (c) {
    case keys::ScanUp:
    case keys::ScanLeft:
    case '-':
    case '8':
    case '4':
        return Move::Up;
    case keys::ScanDown:
    case keys::ScanRight:
    case '+':
    case '2':
    case '6':
        return Move::Down;
    case keys::Enter:
        return Move::Choose;
    default:
        return Move::None;
    }
}
} // namespace

int Menus::choose(const std::string& title, std::initializer_list<const char*> items, int first,
                  MenuGround ground) {
    state_.menuTitle = title;
    setWindowLines(state_, items);
    state_.menuChoice = first;
    pickFromMenu(ground);
    return escaped(state_) ? 0 : state_.menuChoice;
}

void Menus::pickFromMenu(MenuGround ground) {
    // Whatever an earlier step left in the prompt area (a summary, a
    // prompt) would stand beside the menu and invite the wrong key.
    messages_.usePromptArea();
    if (ground == MenuGround::ClearedArea) messages_.clearArea();
    WindowGeometry g = messages_.sizeWindowToLines();
    MenuPlacement placement;
    placement.top = state_.areaTop + 2;
    placement.left = g.left;
    placement.width = g.width;
    placement.windowAttribute = config_.menuWindowColor;
    runMenu(placement);
    state_.menuTitle.clear();
}

void Menus::runMenu(const MenuPlacement& p) {
    int count = std::clamp(state_.windowLineCount, 0, 7);
    const OpenWindow menu = windows_.openWindow({.top = p.top,
                                                 .left = p.left,
                                                 .height = count + 2,
                                                 .width = p.width,
                                                 .attribute = p.windowAttribute,
                                                 .frameStyle = p.frameStyle,
                                                 .shadowStyle = p.shadowStyle,
                                                 .growFlag = p.growFlag});
    windows_.putWindowTitle(2, state_.menuTitle);
    for (int i = 1; i <= count; ++i)
        windows_.printCentredInWindow(i, state_.windowLines[static_cast<std::size_t>(i)]);
    if (count == 0) count = 1;
    // A starting item outside the lines falls back to the first, so the bar starts on a valid
    // choice.
    if (state_.menuChoice < 1 || state_.menuChoice > count) state_.menuChoice = 1;
    for (;;) {
        int row = p.top + state_.menuChoice;
        screen_.qattr(row, p.left + 1, 1, p.width - 2, p.highlightAttribute);
        Key key = console_.waitForKey();
        if (key == keys::ascii(keys::Escape)) {
            state_.escapePressed = 1;
            return;
        }
        // The bar must come off the old row before menuChoice changes, because row was worked out
        // from the old choice.
        screen_.qattr(row, p.left + 1, 1, p.width - 2, windows_.top().attribute);
        switch (moveFor(key)) {
        case Move::Up:
            --state_.menuChoice;
            break;
        case Move::Down:
            ++state_.menuChoice;
            break;
        case Move::Choose:
            return;
        case Move::None:
            break;
        }
        // The bar wraps round: with 4 items, Down on 4 gives 5 and then 1, and Up on 1 gives 0 and
        // then 4.
        if (state_.menuChoice > count) state_.menuChoice = 1;
        if (state_.menuChoice < 1) state_.menuChoice = count;
    }
}

} // namespace brevane
