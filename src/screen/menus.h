#pragma once
#include "configuration/configuration.h"
#include "console.h"
#include "message_windows.h"
#include "shared_state.h"
#include "window_stack.h"

namespace brevane {

inline constexpr int HighlightAttribute = 112;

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

    // The menu of windowLines 1..windowLineCount in the prompt area.
    void pickFromMenu();
    void runMenu(const MenuPlacement& placement);

  private:
    Console& console_;
    WindowStack& windows_;
    CellScreen& screen_;
    MessageWindows& messages_;
    SharedState& state_;
    const Configuration& config_;
};

} // namespace brevane
