#pragma once
#include "keyboard_run.h"
#include "screen/ui.h"

namespace brevane {

// The main menu loop: each choice runs one flow to its end and comes back,
// until the operator chooses Exit.
class MainMenu {
  public:
    MainMenu(Ui& ui, SharedState& state, KeyboardRun& keyboardRun)
        : ui_(ui), state_(state), keyboardRun_(keyboardRun) {}

    // Returns when the operator chooses Exit, with the screen cleared.
    void loop();

    int fileMenuChoice() const { return fileMenuChoice_; }

  private:
    void fileSubmenu();
    void exitProgram();

    Ui& ui_;
    SharedState& state_;
    KeyboardRun& keyboardRun_;
    // Item last chosen in the file submenu (0: none yet).
    int fileMenuChoice_ = 0;
};

} // namespace brevane
