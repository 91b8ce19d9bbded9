#include "file_error_report.h"

#include "files/file_errors.h"

namespace brevane {

std::string fileErrorText(int errorNumber, const std::string& fileName) {
    if (errorNumber == files::FileNotFound) return "File " + fileName + " not found!";
    // The name runs straight into "not found": that is how the operator has
    // always seen this message.
    if (errorNumber == files::PathNotFound)
        return "Path to " + fileName + "not found.  Check path name.";
    std::string number = errorNumber < 0 ? "" : " ";
    number += std::to_string(errorNumber);
    return "Error " + number + " opening file " + fileName;
}

void reportFileError(int errorNumber, SharedState& state, MessageWindows& messages) {
    messages.warn(fileErrorText(errorNumber, state.currentFileName));
}

} // namespace brevane
