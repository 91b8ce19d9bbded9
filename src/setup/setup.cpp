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
    // After the printer code editor the menu opens over its item screen,
    // which shows the codes just written.
    MenuGround ground = MenuGround::ClearedArea;
    for (;;) {
        state_.escapePressed = 0;
        const int choice =
            ui_.menus.choose("", {"Main Setup", "Define Printer Codes"}, MainSetupItem, ground);
        if (choice == 0) {
            ui_.console.clearScreen();
            return;
        }
        if (choice == MainSetupItem) {
            mainSetup_.run();
            return;
        }
        if (!printerCodeEditor_.editPrinterCodes()) return;
        ground = MenuGround::ScreenAsItStands;
    }
}

} // namespace brevane
