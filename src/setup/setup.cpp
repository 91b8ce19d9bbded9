#include "setup.h"

namespace brevane {

namespace {
constexpr int MainSetupItem = 1;
} // namespace

void Setup::runSetup() {
    if (setupEntry(state_) == SetupEntry::AfterFailedLoad) {
        setSetupEntry(state_, SetupEntry::Menu);
        mainSetup_.run();
        return;
    }
    printerCodeEditor_.startEmpty();
    for (;;) {
        state_.escapePressed = 0;
        state_.menuTitle.clear();
        state_.windowLines[1] = "Main Setup";
        state_.windowLines[2] = "Define Printer Codes";
        state_.windowLineCount = 2;
        state_.menuChoice = MainSetupItem;
        ui_.menus.pickFromMenu();
        if (escaped(state_)) {
            ui_.console.clearScreen();
            return;
        }
        if (state_.menuChoice == MainSetupItem) {
            mainSetup_.run();
            return;
        }
        if (!printerCodeEditor_.editPrinterCodes()) return;
    }
}

} // namespace brevane
