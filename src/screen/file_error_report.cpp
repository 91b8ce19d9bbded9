#include "file_error_report.h"

#include "files/file_errors.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr std::string_view Shortened = "...";

// The words before and after the file's name.
struct Words {
    std::string before, after;
};

Words wordsFor(int errorNumber) {
    if (errorNumber == files::FileNotFound) return {"File ", " not found!"};
    // The name runs straight into "not found": that is how the operator has
    // always seen this message.
    if (errorNumber == files::PathNotFound) return {"Path to ", "not found.  Check path name."};
    std::string number = errorNumber < 0 ? "" : " ";
    number += std::to_string(errorNumber);
    return {"Error " + number + " opening file ", ""};
}
} // namespace

std::string fileErrorText(int errorNumber, const std::string& fileName) {
    const Words words = wordsFor(errorNumber);
    const long room = static_cast<long>(LongestWarning - words.before.size() - words.after.size());
    std::string name = fileName;
    if (static_cast<long>(name.size()) > room)
        name =
            std::string(Shortened) + text::right(name, room - static_cast<long>(Shortened.size()));
    return words.before + name + words.after;
}

void reportFileError(int errorNumber, SharedState& state, MessageWindows& messages) {
    messages.warn(fileErrorText(errorNumber, state.currentFileName));
}

} // namespace brevane
