#include "file_run.h"

#include "files/file_errors.h"
#include "screen/file_error_report.h"
#include "text/text_positions.h"

// The list of every message of the traffic file, from which the operator
// takes one as a search by number would have found it.

namespace brevane {

namespace {
constexpr long NumberWidth = 7;
constexpr long DtgWidth = 15;
constexpr long AddresseeWidth = 21;
constexpr long CityWidth = 15;

std::string column(std::string_view text, long width) {
    std::string shown = text::left(text, width);
    shown.resize(static_cast<std::size_t>(width), ' ');
    return shown + ' ';
}

std::string heading() {
    return column("Number", NumberWidth) + column("Date-Time Group", DtgWidth) +
           column("Addressee", AddresseeWidth) + column("City", CityWidth) + "Mark";
}
} // namespace

std::string FileRun::listRow(const ListedMessage& message) {
    const MessageRow row = rowAt(file_, message);
    const std::string logMark = marks_ ? marks_(row.number, row.dtg) : std::string();
    return column(row.number, NumberWidth) + column(row.dtg, DtgWidth) +
           column(row.addressee, AddresseeWidth) + column(row.city, CityWidth) +
           markText(row.repeat, logMark);
}

FileRun::Search FileRun::listMessages() {
    ui_.messages.clearArea();
    if (!file_.restartAt(0)) {
        reportFileError(files::DeviceError, state_, ui_.messages);
        return Search::NotFound;
    }
    // A file of a whole season's traffic takes a moment.
    state_.windowLines[1] = "Reading the messages of " + trafficFileName_ + " ...";
    state_.windowLineCount = 1;
    OpenWindow notice = ui_.messages.showWhileBusy();
    const MessageList list(file_.stream());
    notice.close();
    if (list.failed()) {
        // The file could be opened but not read to its end.
        reportFileError(files::DeviceError, state_, ui_.messages);
        return Search::NotFound;
    }
    if (list.size() == 0) {
        ui_.messages.warn("No messages found in " + trafficFileName_);
        return Search::NotFound;
    }
    ScrollListSpec spec{"[ Messages in " + trafficFileName_ + " ]",
                        heading(),
                        "Enter takes it, Esc goes back ",
                        list.size(),
                        [&](std::size_t row) { return listRow(list[row]); },
                        [&](std::string_view typed) -> std::optional<std::size_t> {
                            const std::size_t found = list.findPrefix(typed);
                            if (found == list.size()) return std::nullopt;
                            return found;
                        }};
    std::size_t current = 0;
    for (;;) {
        const std::optional<std::size_t> chosen = ui_.list.choose(spec, current);
        if (!chosen) return Search::NotFound;
        current = *chosen;
        bool fileChanged = false;
        const Search result = takeListed(list[current], fileChanged);
        if (result != Search::NotFound || fileChanged) return result;
    }
}

// As a search by number that found the message: its header is read and
// shown, and the operator confirms it. NotFound when the operator said no,
// or when the file no longer holds the message where it was listed.
FileRun::Search FileRun::takeListed(const ListedMessage& message, bool& fileChanged) {
    std::string line;
    fileChanged = !file_.restartAt(message.offset) || !file_.stream().readLine(line) ||
                  text::mid(line, 4, ListedNumberLength) != message.number() ||
                  !line.starts_with("DE ");
    if (fileChanged) {
        ui_.messages.warn(trafficFileName_ + " has changed since it was listed; list it again");
        return Search::NotFound;
    }
    ui_.messages.clearArea();
    state_.inputValid = 1;
    const std::string number(message.number());
    Search result = Search::NotFound;
    confirm({number, "DE " + number, false, true}, line, result);
    return result;
}

} // namespace brevane
