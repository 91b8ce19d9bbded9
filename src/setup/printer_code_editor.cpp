#include "printer_code_editor.h"

#include <array>

#include "code_entry.h"
#include "files/file_errors.h"
#include "files/text_file.h"
#include "print_zone.h"
#include "screen/file_error_report.h"
#include "setup_rules.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
// An item of the screen: a code or a line count, never both.
struct PrinterItem {
    const char* label;
    PrinterCodeField code;
    PrinterNumberField count;
};

using D = PrinterDefinition;
// Screen order: the vertical enlargement codes come before the underline
// codes here, after them in the file.
constexpr auto PrinterItems = std::to_array<PrinterItem>({
    {" Letter Quality ON ", &D::letterQualityOn, nullptr},
    {" Letter Quality OFF ", &D::letterQualityOff, nullptr},
    {" Italics ON ", &D::italicsOn, nullptr},
    {" Italics OFF ", &D::italicsOff, nullptr},
    {" Hor. Enlarged Text ON ", &D::horEnlargedOn, nullptr},
    {" Hor. Enlarged Text OFF ", &D::horEnlargedOff, nullptr},
    {" Vert. Enlarged Text ON ", &D::vertEnlargedOn, nullptr},
    {" Vert. Enlarged Text OFF ", &D::vertEnlargedOff, nullptr},
    {" Underline  ON ", &D::underlineOn, nullptr},
    {" Underline  OFF ", &D::underlineOff, nullptr},
    {" Sheet Feed Get Sheet", &D::sheetFeedGetSheet, nullptr},
    {" Sheet Feed Eject Sheet", &D::sheetFeedEjectSheet, nullptr},
    {" Reset Printer", &D::resetPrinter, nullptr},
    {" # of lines for MG plain address side", nullptr, &D::linesPlainAddress},
    {" # of lines for MG form address side", nullptr, &D::linesFormAddress},
    {" # of lines for MG form text side", nullptr, &D::linesFormText},
});
static_assert(PrinterItems.size() == PrinterCodeCount + PrinterLineCountCount);

constexpr int ItemCount = static_cast<int>(PrinterItems.size());
constexpr int LongestCodeEntry = 40;
constexpr int LargestLineCount = 66;
// The values of a file the editor needs: the codes and the counts; the
// loaded flag after them is not read.
constexpr int EditedFieldCount = PrinterCodeCount + PrinterLineCountCount;

const PrinterItem& item(int n) {
    return PrinterItems.at(static_cast<std::size_t>(n - 1));
}
} // namespace

bool PrinterCodeEditor::editPrinterCodes() {
    // An empty name is asked for again.
    do {
        state_.windowLines[1] = "What is the printer file to be created/modified?";
        ui_.input.askText(8);
        if (escaped(state_)) {
            ui_.console.clearScreen();
            return false;
        }
    } while (!namesPrinterFile(state_.inputLine));
    editedFileName_ = text::upper(state_.inputLine) + PrinterFileExtension;
    state_.currentFileName = editedFileName_;
    if (!readFile()) {
        ui_.console.clearScreen();
        return false;
    }
    for (;;) {
        showItems();
        state_.choiceLimit = ItemCount;
        state_.escapePressed = 0;
        ui_.input.askNumber();
        // Esc here writes the file, as Enter does.
        state_.escapePressed = 0;
        int chosen = state_.choiceNumber;
        if (chosen == 0) break;
        if (item(chosen).code)
            changeCode(chosen);
        else
            changeCount(chosen);
    }
    savePrinterDefinition();
    return true;
}

// False when the file exists but cannot be read whole; a missing file is
// created from the working copy as it stands.
bool PrinterCodeEditor::readFile() {
    std::string content;
    int error = files::readWholeFile(files::resolveName(directory_, editedFileName_), content);
    if (error == files::FileNotFound) {
        ui_.messages.warn(editedFileName_ + " not found; will be created.");
        return true;
    }
    if (error != files::NoError) {
        reportFileError(error, state_, ui_.messages);
        return false;
    }
    PrinterDefinition read = editedDefinition_;
    if (parsePrinterDefinition(content, read) < EditedFieldCount) {
        reportFileError(files::ReadPastEnd, state_, ui_.messages);
        return false;
    }
    read.definitionLoaded = editedDefinition_.definitionLoaded;
    editedDefinition_ = read;
    return true;
}

void PrinterCodeEditor::showItems() {
    Console& out = ui_.console;
    out.clearScreen();
    out.tab(33);
    out.write("Printer Setup");
    out.newLine();
    out.newLine();
    for (int n = 1; n <= ItemCount; ++n) {
        out.write(std::to_string(n) + ">" + item(n).label);
        advanceToPrintZone(out);
        if (item(n).code) {
            advanceToPrintZone(out);
            out.write(codeDisplayText(editedDefinition_.*item(n).code));
        } else {
            out.write(numberText(editedDefinition_.*item(n).count));
        }
        out.newLine();
    }
    out.newLine();
    out.tab(15);
    out.write("Enter Item to change (<Enter> = No change)?  ");
}

// Esc at the new definition keeps the code as it was.
void PrinterCodeEditor::changeCode(int n) {
    state_.windowLines[1] = std::string("Enter new definition for") + item(n).label;
    ui_.input.askText(LongestCodeEntry, DoubleQuoteKey::Taken);
    if (escaped(state_)) {
        state_.escapePressed = 0;
        return;
    }
    if (std::optional<std::string> code = parseCodeEntry(state_.inputLine))
        editedDefinition_.*item(n).code = *code;
    else
        ui_.messages.warn(IllegalPrinterCode);
}

// Esc at the count keeps it as it was; Enter alone makes it 0.
void PrinterCodeEditor::changeCount(int n) {
    ui_.messages.clearArea();
    state_.windowLines[1] = item(n).label;
    state_.choiceLimit = LargestLineCount;
    ui_.input.askNumericChoice();
    if (escaped(state_)) {
        state_.escapePressed = 0;
        return;
    }
    editedDefinition_.*item(n).count = state_.choiceNumber;
}

// The whole file through a temporary file and a rename: a failed write
// is reported and leaves the old file as it was.
void PrinterCodeEditor::savePrinterDefinition() {
    state_.currentFileName = editedFileName_;
    int error = files::writeWholeFile(files::resolveName(directory_, editedFileName_),
                                      {printerDefinitionLine(editedDefinition_)});
    if (error != files::NoError) reportFileError(error, state_, ui_.messages);
}

} // namespace brevane
