#pragma once
#include "keyboard_run.h"
#include "review_loop.h"
#include "saved/saved_marsgrams.h"
#include "screen/ui.h"

namespace brevane {

// The main menu loop: each choice runs one flow to its end and comes back,
// until the operator chooses Exit.
class MainMenu {
  public:
    MainMenu(Ui& ui, SharedState& state, KeyboardRun& keyboardRun, SavedMarsgrams& saved,
             ReviewLoop& reviewLoop)
        : ui_(ui), state_(state), keyboardRun_(keyboardRun), saved_(saved),
          reviewLoop_(reviewLoop) {}

    // Returns when the operator chooses Exit, with the screen cleared.
    void loop();

    int fileMenuChoice() const { return fileMenuChoice_; }

  private:
    void fileSubmenu();
    void recallSaved();
    void exitProgram();

    Ui& ui_;
    SharedState& state_;
    KeyboardRun& keyboardRun_;
    SavedMarsgrams& saved_;
    ReviewLoop& reviewLoop_;
    // Item last chosen in the file submenu (0: none yet).
    int fileMenuChoice_ = 0;
};

} // namespace brevane
