#pragma once
#include <initializer_list>
#include <string>

#include "configuration/configuration.h"
#include "console.h"
#include "message_windows.h"
#include "shared_state.h"
#include "window_stack.h"

namespace brevane {

inline constexpr int HighlightAttribute = 112;

// What a menu in the prompt area opens over: the area cleared first, so
// no answered prompt stands beside it, or the screen as it stands.
enum class MenuGround { ClearedArea, ScreenAsItStands };

struct MenuPlacement {
    int top = 15;
    int left = 1;
    int width = 4;
    int windowAttribute = 7;
    int highlightAttribute = HighlightAttribute;
    int frameStyle = 1;
    int shadowStyle = 0;
    int growFlag = 0;
};

// Bar menus: the operator moves the light bar with the arrows, the keypad
// digits or + and -, and confirms with Enter.
class Menus {
  public:
    Menus(Console& console, WindowStack& windows, CellScreen& screen, MessageWindows& messages,
          SharedState& state, const Configuration& config)
        : console_(console), windows_(windows), screen_(screen), messages_(messages), state_(state),
          config_(config) {}

    // A menu of the items (at most 7) under the title in the prompt area,
    // the bar first on item `first`: the chosen item, or 0 on Esc.
    int choose(const std::string& title, std::initializer_list<const char*> items, int first,
               MenuGround ground = MenuGround::ClearedArea);
    // The menu of windowLines 1..windowLineCount placed as asked; the
    // choice in menuChoice, escapePressed 1 on Esc.
    void runMenu(const MenuPlacement& placement);

  private:
    // The menu of windowLines 1..windowLineCount in the prompt area.
    void pickFromMenu(MenuGround ground);
    Console& console_;
    WindowStack& windows_;
    CellScreen& screen_;
    MessageWindows& messages_;
    SharedState& state_;
    const Configuration& config_;
};

} // namespace brevane
