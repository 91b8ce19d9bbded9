#pragma once
#include <filesystem>
#include <string>

#include "print/printer_definition.h"
#include "screen/ui.h"

namespace brevane {

// The printer code editor: the operator names a printer definition file,
// changes its thirteen codes and three line counts item by item, and the
// file is written whole. It works on a copy of its own; the definition
// the print menu uses is never touched.
class PrinterCodeEditor {
  public:
    PrinterCodeEditor(Ui& ui, SharedState& state, const std::filesystem::path& directory)
        : ui_(ui), state_(state), directory_(directory) {}

    // The working copy starts empty each time the setup is entered from
    // the main menu; within one setup a new file starts from the last one.
    void startEmpty() { editedDefinition_ = PrinterDefinition{}; }

    // True when the setup menu follows (after the file was written, or its
    // write reported); false for the main menu (Esc at the file question,
    // or a file that cannot be read).
    bool editPrinterCodes();

    const PrinterDefinition& editedDefinition() const { return editedDefinition_; }
    const std::string& editedFileName() const { return editedFileName_; }

  private:
    bool readFile();
    void showItems();
    void changeCode(int item);
    void changeCount(int item);
    void savePrinterDefinition();

    Ui& ui_;
    SharedState& state_;
    const std::filesystem::path& directory_;
    PrinterDefinition editedDefinition_;
    std::string editedFileName_;
};

} // namespace brevane
