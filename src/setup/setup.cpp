/*
 * Sends the operator to the main setup, which ends the visit, or to the printer code editor, which
 * returns to the menu unless it answers false.
 */
#include "setup.h"

namespace brevane {

namespace {
constexpr int MainSetupItem = 1;
} // namespace

void Setup::runSetup() {
    if (setupEntry(state_) == SetupEntry::AfterFailedLoad) {
        // Reset first, so the next entry shows the menu.
        setSetupEntry(state_, SetupEntry::Menu);
        mainSetup_.run();
        return;
    }
    printerCodeEditor_.startEmpty();
    for (;;) {
        state_.escapePressed = 0;
        const int choice =
            ui_.menus.choose("", {"Main Setup", "Define Printer Codes"}, MainSetupItem);
        if (choice == 0) {
            ui_.console.clearScreen();
            return;
        }
        if (choice == MainSetupItem) {
            mainSetup_.run();
            return;
        }
        if (!printerCodeEditor_.editPrinterCodes()) return;
    }
}

} // namespace brevane
