#pragma once
#include "configuration/configuration.h"
#include "keyboard_run.h"
#include "message/time_of_receipt.h"
#include "print/print_menu.h"
#include "review_loop.h"
#include "saved/saved_marsgrams.h"
#include "saved/station_log_screen.h"
#include "screen/ui.h"
#include "setup/setup.h"
#include "traffic/file_run.h"

namespace brevane {

// The main menu loop: each choice runs one flow to its end and comes back,
// until the operator chooses Exit.
class MainMenu {
  public:
    // The traffic run's pieces: the run, the record and the time of receipt it gets.
    struct TrafficRun {
        FileRun& fileRun;
        Marsgram& marsgram;
        TimeOfReceipt& timeOfReceipt;
        const Configuration& config;
    };

    MainMenu(Ui& ui, SharedState& state, KeyboardRun& keyboardRun, SavedMarsgrams& saved,
             ReviewLoop& reviewLoop, TrafficRun traffic, PrintMenu& printMenu, Setup& setup,
             StationLogScreen& logScreen)
        : ui_(ui), state_(state), keyboardRun_(keyboardRun), saved_(saved), reviewLoop_(reviewLoop),
          traffic_(traffic), printMenu_(printMenu), setup_(setup), logScreen_(logScreen) {}

    // Returns when the operator chooses Exit, with the screen cleared.
    void loop();

  private:
    void fileSubmenu();
    void recallSaved();
    void loadFromTraffic();
    void fromStationLog();
    void exitProgram();

    Ui& ui_;
    SharedState& state_;
    KeyboardRun& keyboardRun_;
    SavedMarsgrams& saved_;
    ReviewLoop& reviewLoop_;
    TrafficRun traffic_;
    PrintMenu& printMenu_;
    Setup& setup_;
    StationLogScreen& logScreen_;
    // Item last chosen in the file submenu (0: none yet).
    int fileMenuChoice_ = 0;
};

} // namespace brevane
