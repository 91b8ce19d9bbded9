#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/printer_role.h"
#include "screen/message_windows.h"
#include "screen/shared_state.h"

namespace brevane {

inline constexpr const char* DefaultPrinterFileName = "DEFPRNTR.PTR";
inline constexpr const char* PrinterFileExtension = ".PTR";

// A typed printer definition file name names a file only when it holds
// more than blanks: an empty one would make the hidden file ".PTR".
inline bool namesPrinterFile(std::string_view typed) {
    return typed.find_first_not_of(' ') != std::string_view::npos;
}
// The stored value of definitionLoaded: a file read to its end holds it as
// its last field, so reading that field marks the definition loaded.
inline constexpr int DefinitionLoaded = -1;
inline constexpr int DefinitionNotLoaded = 0;

// The control codes and line counts of the operator's printer. A code is a
// string of raw bytes sent exactly as stored; an empty one sends nothing.
struct PrinterDefinition {
    std::string letterQualityOn;
    std::string letterQualityOff;
    std::string italicsOn;
    std::string italicsOff;
    std::string horEnlargedOn;
    std::string horEnlargedOff;
    std::string underlineOn;
    std::string underlineOff;
    std::string vertEnlargedOn;
    std::string vertEnlargedOff;
    std::string sheetFeedGetSheet;
    std::string sheetFeedEjectSheet;
    std::string resetPrinter;
    int linesPlainAddress = 0;
    int linesFormAddress = 0;
    int linesFormText = 0;
    int definitionLoaded = DefinitionNotLoaded;

    bool isLoaded() const { return definitionLoaded != DefinitionNotLoaded; }
    bool operator==(const PrinterDefinition&) const = default;
};

// The fields of a printer definition file, in file order: 13 codes, then
// the 3 line counts, then the loaded flag. The printer code editor walks
// the same tables, so the order is written down once.
inline constexpr int PrinterCodeCount = 13;
inline constexpr int PrinterLineCountCount = 3;
inline constexpr int PrinterDefinitionFieldCount = PrinterCodeCount + PrinterLineCountCount + 1;
using PrinterCodeField = std::string PrinterDefinition::*;
using PrinterNumberField = int PrinterDefinition::*;
inline constexpr auto PrinterCodeFields = std::to_array<PrinterCodeField>(
    {&PrinterDefinition::letterQualityOn, &PrinterDefinition::letterQualityOff,
     &PrinterDefinition::italicsOn, &PrinterDefinition::italicsOff,
     &PrinterDefinition::horEnlargedOn, &PrinterDefinition::horEnlargedOff,
     &PrinterDefinition::underlineOn, &PrinterDefinition::underlineOff,
     &PrinterDefinition::vertEnlargedOn, &PrinterDefinition::vertEnlargedOff,
     &PrinterDefinition::sheetFeedGetSheet, &PrinterDefinition::sheetFeedEjectSheet,
     &PrinterDefinition::resetPrinter});
static_assert(PrinterCodeFields.size() == PrinterCodeCount);
inline constexpr auto PrinterNumberFields = std::to_array<PrinterNumberField>(
    {&PrinterDefinition::linesPlainAddress, &PrinterDefinition::linesFormAddress,
     &PrinterDefinition::linesFormText, &PrinterDefinition::definitionLoaded});
// The line counts, then the loaded flag.
static_assert(PrinterNumberFields.size() == PrinterLineCountCount + 1);

// The definition's code for the role: the fields are in the roles' order.
static_assert(PrinterCodeFields.size() == PrinterRoleCount);
inline const std::string& codeOf(const PrinterDefinition& definition, PrinterRole role) {
    return definition.*PrinterCodeFields[static_cast<std::size_t>(role)];
}

// Reads a printer definition file's content into the definition, field by
// field in file order (quoted codes, then whole numbers). Fields the
// content holds get their new values; the others keep theirs. Returns the
// number of fields read: PrinterDefinitionFieldCount for a whole file.
int parsePrinterDefinition(std::string_view content, PrinterDefinition& definition);

// The one line of a printer definition file, without its line end: the 13
// codes quoted, the 3 line counts, then -1, separated by single commas.
std::string printerDefinitionLine(const PrinterDefinition& definition);

// Reads the named file of the directory into the definition. Returns 0,
// the error number of a failed open (nothing read), or files::ReadPastEnd
// after reading the fields the file holds. definitionLoaded takes the
// value of the file's last field, so it stays as it was on any failure.
int readPrinterDefinitionFile(const std::filesystem::path& directory, const std::string& fileName,
                              PrinterDefinition& definition);

// The printer definition of the run and the name of its file, loaded by the
// print menu and changed by its "Change Printer Definition File".
class PrinterDefinitionFile {
  public:
    PrinterDefinitionFile(PrinterDefinition& definition, const std::filesystem::path& directory,
                          SharedState& state, MessageWindows& messages)
        : definition_(definition), directory_(directory), state_(state), messages_(messages) {}

    // Loads printerFileName (DEFPRNTR.PTR when none was set). A file that
    // cannot be opened or ends early is reported with the file error report
    // and leaves definitionLoaded FALSE, so the next call tries again.
    void loadPrinterDefinition();
    // The name as typed, not changed to upper case, plus ".PTR"; the
    // definition is marked not loaded.
    void setPrinterFileName(const std::string& typed);

    const std::string& printerFileName() const { return printerFileName_; }
    PrinterDefinition& definition() { return definition_; }

  private:
    PrinterDefinition& definition_;
    const std::filesystem::path& directory_;
    SharedState& state_;
    MessageWindows& messages_;
    std::string printerFileName_;
};

} // namespace brevane
