#include "main_menu.h"

namespace brevane {

namespace {
constexpr int ExitItem = 5;
constexpr int RecallItem = 1;
// The file submenu first opens on the traffic run.
constexpr int TrafficRunItem = 2;
constexpr int SpecialPrintItem = 3;
constexpr int StationLogItem = 4;
} // namespace

void MainMenu::loop() {
    for (;;) {
        clearRunMode(state_);
        state_.inputValid = 1;
        state_.escapePressed = 0;
        ui_.messages.usePromptArea();
        ui_.messages.clearArea();
        const int choice = ui_.menus.choose(
            "[ Main Menu ]",
            {"Run TEXT MARSgrams from KEYBOARD", "Run NMAT ONE MARSgrams from KEYBOARD",
             "Run MARSgrams from a FILE", "Enter SETUP", "Exit"},
            state_.marsgramKind == marsgram_kind::None ? marsgram_kind::Text : state_.marsgramKind);
        if (choice == 0) continue;
        state_.marsgramKind = choice;
        switch (choice) {
        case marsgram_kind::Text:
        case marsgram_kind::NmatOne:
            keyboardRun_.run();
            break;
        case marsgram_kind::File:
            fileSubmenu();
            break;
        case marsgram_kind::Setup:
            setup_.runSetup();
            break;
        case ExitItem:
            exitProgram();
            return;
        default:
            break;
        }
    }
}

void MainMenu::fileSubmenu() {
    const int choice =
        ui_.menus.choose("",
                         {"Recall saved MARSgram", "Load MARSgram from saved traffic run",
                          "Special PRINT Menu", "Station log"},
                         fileMenuChoice_ == 0 ? TrafficRunItem : fileMenuChoice_);
    if (choice == 0) return;
    fileMenuChoice_ = choice;
    if (fileMenuChoice_ == RecallItem) recallSaved();
    if (fileMenuChoice_ == TrafficRunItem) loadFromTraffic();
    if (fileMenuChoice_ == SpecialPrintItem) {
        // The print menu opens at its special options; what it hands back
        // is not acted on here, so an append chosen there does nothing.
        printMenu_.printMenu(PrintMenuStart::SpecialOptions);
    }
    if (fileMenuChoice_ == StationLogItem) fromStationLog();
    // Recall, the traffic run and the special print menu come back here
    // with nothing pending.
    clearRunMode(state_);
    state_.inputValid = 1;
}

// A recalled MARSgram goes through the review loop like any other; a
// recall left with Esc or a file that could not be read goes back.
void MainMenu::recallSaved() {
    saved_.run(SavedRequest::Recall);
    if (!succeeded(state_) || escaped(state_)) return;
    reviewLoop_.run();
}

// A message taken from a traffic file gets its time of receipt by the
// station's rule and then goes through the review loop like a typed one.
void MainMenu::loadFromTraffic() {
    traffic_.marsgram.timeOfReceipt.clear();
    traffic_.fileRun.run();
    if (!succeeded(state_) || escaped(state_)) return;
    std::string tor = traffic_.timeOfReceipt.computeTimeOfReceipt(traffic_.config.torMode);
    if (!succeeded(state_)) return;
    traffic_.marsgram.timeOfReceipt = tor;
    setReviewMode(state_, ReviewMode::Reviewing);
    reviewLoop_.run();
}

// A MARSgram of the log goes through the review loop as a recalled one
// does, known again as the traffic message it was; there is no file to
// offer for deletion.
void MainMenu::fromStationLog() {
    const std::optional<LogEntry> entry = logScreen_.choose();
    if (!entry) return;
    applySavedFields(entry->fields, traffic_.marsgram);
    traffic_.marsgram.origin = entry->origin;
    setRunMode(state_, SavedRequest::Recall);
    reviewLoop_.run();
}

void MainMenu::exitProgram() {
    ui_.console.setColour(7, 0);
    ui_.console.clearScreen();
    ui_.console.present();
}

} // namespace brevane
