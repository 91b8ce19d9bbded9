#pragma once
#include <array>
#include <optional>

#include "configuration/configuration.h"
#include "screen/console.h"
#include "screen/window_stack.h"

namespace brevane {

// The window colours as the colour screen changes them: warning, menu,
// alphanumeric question, numeric question and informational windows. They
// reach the record only when the operator leaves an option.
using DraftWindowColours = std::array<int, 5>;

DraftWindowColours windowColoursOf(const Configuration& config);

// The colour screen of the main setup: the arrows pick one of seven
// colours and change it; a window colour is shown in a sample window.
class ColourScreen {
  public:
    ColourScreen(Console& console, WindowStack& windows, Configuration& config,
                 DraftWindowColours& drafts)
        : console_(console), windows_(windows), config_(config), drafts_(drafts) {}

    // Returns when the operator presses Enter.
    void run();

  private:
    void drawLabels();
    void printMarker(const char* marker);
    void leaveOption();
    void step(int by);
    void openSample();

    Console& console_;
    WindowStack& windows_;
    Configuration& config_;
    DraftWindowColours& drafts_;
    int selectedOption_ = 1;
    // The sample window of the window colour being changed, while shown.
    std::optional<OpenWindow> sample_;
};

} // namespace brevane
