/*
 * Brings the screen and the configuration to a known state before the main menu opens. run()
 * resets both, then tries the stored configuration; success leads to a title window held for a
 * pause, failure to a warning and a false result, on which the caller runs the setup.
 */
#include "start_up.h"

#include "setup/setup_entry.h"

namespace brevane {

namespace {
// The version of the project, as the build names it.
constexpr const char* ProgramVersion = "Version " BREVANE_VERSION;
} // namespace

bool StartUp::run() {
    config_ = Configuration{};
    state_.areaTop = 1;
    state_.areaBottom = 24;
    state_.savedCursorRow = 1;
    state_.savedCursorColumn = 1;
    ui_.console.setColour(7, 0);
    ui_.console.clearScreen();
    if (!loadConfiguration(config_, directory_, TimeZoneTarget::StartUp)) {
        ui_.messages.warn("MARSGRAM.DAT non-existant or incomplete!");
        // Recorded before returning, as the caller goes straight on to the setup.
        setSetupEntry(state_, SetupEntry::AfterFailedLoad);
        return false;
    }
    showTitle();
    return true;
}

void StartUp::showTitle() {
    // The named local keeps the window object alive until the pause is over.
    const OpenWindow title = ui_.windows.openWindow({.top = 10,
                                                     .left = 26,
                                                     .height = 7,
                                                     .width = 30,
                                                     .attribute = textAttribute(0, 7),
                                                     .frameStyle = 3});
    ui_.windows.printCentredInWindow(1, ProgramName);
    ui_.windows.printCentredInWindow(2, CreditLine1);
    ui_.windows.printCentredInWindow(3, CreditLine2);
    ui_.windows.printCentredInWindow(5, ProgramVersion);
    ui_.console.pause(displayPause(config_));
}

} // namespace brevane
