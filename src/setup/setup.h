#pragma once
#include <filesystem>

#include "main_setup.h"
#include "printer_code_editor.h"
#include "screen/ui.h"

namespace brevane {

// How the next "Enter SETUP" begins: at the setup menu, or straight at the
// main setup when the start-up could not load MARSGRAM.DAT.
enum class SetupEntry { Menu = 0, AfterFailedLoad = 1 };

inline void setSetupEntry(SharedState& state, SetupEntry entry) {
    setRunMode(state, entry);
}
inline SetupEntry setupEntry(const SharedState& state) {
    return runModeAs<SetupEntry>(state);
}

// "Enter SETUP": the setup menu, leading to the main setup or the printer
// code editor; straight to the main setup after a failed start-up load.
class Setup {
  public:
    Setup(Ui& ui, SharedState& state, Configuration& config, const std::filesystem::path& directory)
        : ui_(ui), state_(state), mainSetup_(ui, state, config, directory),
          printerCodeEditor_(ui, state, directory) {}

    // Returns towards the main menu.
    void runSetup();

    const PrinterCodeEditor& printerCodeEditor() const { return printerCodeEditor_; }

  private:
    Ui& ui_;
    SharedState& state_;
    MainSetup mainSetup_;
    PrinterCodeEditor printerCodeEditor_;
};

} // namespace brevane
