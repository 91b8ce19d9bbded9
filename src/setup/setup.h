#pragma once
#include <filesystem>

#include "main_setup.h"
#include "printer_code_editor.h"
#include "screen/ui.h"
#include "setup_entry.h"

namespace brevane {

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
