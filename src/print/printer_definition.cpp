/*
 * Turns printer definitions into a line of fields and back, and loads the one the run uses.
 * Reading and writing walk the same field tables, which keeps their order in step. A load passes
 * the file's text to the parser, whose count of fields tells a whole file from a short one.
 */
#include "printer_definition.h"

#include <vector>

#include "files/file_errors.h"
#include "files/quoted_fields.h"
#include "files/text_file.h"
#include "screen/file_error_report.h"

namespace brevane {

// A whole file is recognized by its field count, 13 + 4 = 17, so the tables must add up to it.
static_assert(PrinterCodeFields.size() + PrinterNumberFields.size() == PrinterDefinitionFieldCount);

int parsePrinterDefinition(std::string_view content, PrinterDefinition& definition) {
    files::FieldReader reader(content);
    int read = 0;
    for (PrinterCodeField code : PrinterCodeFields) {
        // Reading stops at the first field that fails: 13 codes and two numbers give 15, short of
        // 17.
        if (!reader.readText(definition.*code)) return read;
        ++read;
    }
    for (PrinterNumberField number : PrinterNumberFields) {
        if (!reader.readInteger(definition.*number)) return read;
        ++read;
    }
    return read;
}

std::string printerDefinitionLine(const PrinterDefinition& definition) {
    std::vector<std::string> fields;
    for (PrinterCodeField code : PrinterCodeFields)
        fields.push_back(files::quoted(definition.*code));
    // Stops before the table's fourth number, the loaded flag, which is written as a constant
    // below.
    for (std::size_t i = 0; i < PrinterLineCountCount; ++i)
        fields.push_back(std::to_string(definition.*PrinterNumberFields[i]));
    // Written as loaded whatever the record holds: a file read back to its
    // end is what marks a definition loaded.
    fields.push_back(std::to_string(DefinitionLoaded));
    return files::joinFields(fields);
}

int readPrinterDefinitionFile(const std::filesystem::path& directory, const std::string& fileName,
                              PrinterDefinition& definition) {
    std::string content;
    const int opened = files::readWholeFile(files::resolveName(directory, fileName), content);
    if (opened != files::NoError) return opened;
    if (parsePrinterDefinition(content, definition) < PrinterDefinitionFieldCount)
        return files::ReadPastEnd;
    return files::NoError;
}

void PrinterDefinitionFile::loadPrinterDefinition() {
    if (printerFileName_.empty()) printerFileName_ = DefaultPrinterFileName;
    state_.currentFileName = printerFileName_;
    // A failed read can leave the flag of an earlier load standing, so it is reset explicitly
    // below.
    const int result = readPrinterDefinitionFile(directory_, printerFileName_, definition_);
    if (result == files::NoError) return;
    // The next start of the print menu tries the file again.
    definition_.definitionLoaded = DefinitionNotLoaded;
    reportFileError(result, state_, messages_);
}

void PrinterDefinitionFile::setPrinterFileName(const std::string& typed) {
    // The caller must have refused a blank name already. Clearing the flag makes the print menu
    // load the new file when it restarts.
    printerFileName_ = typed + PrinterFileExtension;
    definition_.definitionLoaded = DefinitionNotLoaded;
}

} // namespace brevane
