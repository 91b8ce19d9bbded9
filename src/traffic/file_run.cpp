#include "file_run.h"

#include "files/file_errors.h"
#include "files/text_file.h"
#include "message/date_time_group.h"
#include "message/message_info.h"
#include "nmat_one_format.h"
#include "screen/file_error_report.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr int FileNameLength = 30;
constexpr int NumberLength = 7;
constexpr int DtgLength = 14;
constexpr long PrefixLength = 4;
constexpr long ShortNumber = 3;
constexpr int Yes = 1;
constexpr long NumberStart = 4;
constexpr long DtgStart = 3;

} // namespace

void FileRun::run() {
    findMessage();
    finish();
}

// Until a message is accepted or the operator leaves with Esc.
void FileRun::findMessage() {
    for (;;) {
        if (trafficFileName_.empty()) {
            file_.close();
            if (!askFileName()) return;
        }
        if (!openFile()) continue;
        if (!serveRequests()) return;
    }
}

// Requests on the open file, one after another. False when a message is
// accepted or the operator leaves; true when the file is to be opened
// again, because another file was named or a search went past the end and
// the next request is searched from the top.
bool FileRun::serveRequests() {
    for (;;) {
        const int choice = searchMenu();
        if (escaped(state_)) return false;
        if (choice == search_choice::NewFile) {
            file_.close();
            return askFileName();
        }
        // Back from the list, the file is searched from its top again.
        if (choice == search_choice::List) return listMessages() == Search::NotFound;
        Request request;
        if (choice == search_choice::MessageNumber) {
            if (!askNumber(request)) return false;
        } else {
            bool good = false;
            if (!askDtg(request, good)) return false;
            if (!good) continue;
        }
        return search(request) == Search::NotFound;
    }
}

// The name is kept as typed, so a path with lower-case directories works;
// the file itself is found whatever the letter case of its name. An empty
// answer asks again.
bool FileRun::askFileName() {
    do {
        state_.windowLines[1] = "Enter the name of the MARSgram disk file";
        ui_.input.askText(FileNameLength);
        if (escaped(state_)) return false;
        trafficFileName_ = state_.inputLine;
    } while (trafficFileName_.empty());
    return true;
}

bool FileRun::openFile() {
    state_.currentFileName = trafficFileName_;
    const int error = file_.open(files::resolveName(dataDirectory_, trafficFileName_));
    if (error == files::NoError) return true;
    reportFileError(error, state_, ui_.messages);
    trafficFileName_.clear();
    return false;
}

int FileRun::searchMenu() {
    // The answer of the question before stays on its row until cleared.
    ui_.messages.usePromptArea();
    ui_.messages.clearArea();
    const int choice = ui_.menus.choose(
        "[ Search for ]",
        {"Message Number", "Date-Time Group", "Select new MARSGRAM disk file", "List of messages"},
        lastSearchChoice_ == search_choice::None ? search_choice::MessageNumber
                                                 : lastSearchChoice_);
    if (choice == 0) return search_choice::None;
    lastSearchChoice_ = choice;
    return lastSearchChoice_;
}

// Requests are compared with the traffic, which is in capitals.
bool FileRun::ask(const std::string& question, const std::string& last, int maximumLength) {
    state_.windowLines[1] = last.empty() ? question : question + " (<CR> for " + last + ")";
    ui_.input.askText(maximumLength);
    return !escaped(state_);
}

// A short number is completed with the prefix of the station's numbers,
// once that is known: '34' becomes the prefix and '034'.
bool FileRun::askNumber(Request& request) {
    if (!ask("Enter Message Number as it appears on the MARSgram", lastMessageNumber_,
             NumberLength))
        return false;
    std::string number = text::upper(state_.inputLine);
    const long length = static_cast<long>(number.size());
    if (length >= 1 && length <= ShortNumber && !messageNumberPrefix_.empty())
        number = messageNumberPrefix_ + text::repeat('0', ShortNumber - length) + number;
    if (number.empty()) number = lastMessageNumber_;
    lastMessageNumber_ = number;
    lastSearchDtg_.clear();
    // A DE line holds the number in characters 4-10; a shorter one must end the line.
    request = {number, "DE " + number, static_cast<long>(number.size()) < NumberLength, true};
    return true;
}

bool FileRun::askDtg(Request& request, bool& good) {
    if (!ask("Enter Date-Time Group", lastSearchDtg_, DtgLength)) return false;
    std::string dtg = state_.inputLine.empty() ? lastSearchDtg_ : text::upper(state_.inputLine);
    checkDateTimeGroup(dtg, state_, ui_.messages);
    good = succeeded(state_);
    if (!good) return true;
    lastSearchDtg_ = dtg;
    lastMessageNumber_.clear();
    request = {dtg, "R " + dtg, false, false};
    return true;
}

void FileRun::emptyRecord() {
    for (std::string* field :
         {&m_.dateTimeGroup, &m_.stationOfOrigin, &m_.placeOfOrigin, &m_.placeOfOrigin2, &m_.sender,
          &m_.addresseeName, &m_.addressLine1, &m_.addressLine2, &m_.city, &m_.zip, &m_.phone})
        field->clear();
    m_.clearText();
    m_.origin = {};
}

// A line too long to keep loses its end; the operator is told once for
// each message, so the text can be checked against the received copy.
bool FileRun::warnLongLine(const Request& request) {
    if (!file_.stream().takeLongLine()) return false;
    ui_.messages.warn("A line of message " + request.text + " is over " +
                      std::to_string(TrafficStream::LongestLine) + " characters; its end is lost");
    return true;
}

void FileRun::showWarnings(const Warnings& warnings) {
    for (const std::string& warning : warnings)
        ui_.messages.warn(warning);
}

FileRun::Search FileRun::search(const Request& request) {
    ui_.messages.clearArea();
    state_.inputValid = 1;
    emptyRecord();
    TrafficStream& lines = file_.stream();
    std::string line;
    for (;;) {
        if (!lines.findLine(request.key, request.wholeLine, line)) break;
        Search result = Search::NotFound;
        if (confirm(request, line, result)) return result;
    }
    const bool unreadable = lines.failed();
    file_.close();
    if (unreadable) {
        // The file could be opened but not read to its end.
        reportFileError(files::DeviceError, state_, ui_.messages);
        return Search::NotFound;
    }
    ui_.messages.warn("Requested MARSgram \"" + request.text + "\" not found");
    return Search::NotFound;
}

// The header of the message at line is read and shown; true when the
// operator accepted it (its text is then read) or left with Esc, false
// when the search is to go on.
bool FileRun::confirm(const Request& request, const std::string& line, Search& result) {
    // Nothing of the message before may stay in a field this one leaves empty.
    emptyRecord();
    if (request.byNumber && messageNumberPrefix_.empty())
        messageNumberPrefix_ = text::mid(line, 4, PrefixLength);
    if (!request.byNumber) m_.dateTimeGroup = request.text;
    TrafficStream& lines = file_.stream();
    HeaderOutcome header = parseMessageHeader(lines, request.byNumber, m_);
    // The R line's date-time group as received; by date-time group the
    // number stays unknown.
    const TrafficOrigin origin{request.byNumber ? text::mid(line, NumberStart, NumberLength) : "",
                               request.byNumber ? text::left(m_.dateTimeGroup, DtgLength)
                                                : text::mid(line, DtgStart, DtgLength)};
    showWarnings(header.warnings);
    bool longLineReported = warnLongLine(request);
    if (header.readFailed) {
        ui_.messages.warn("Error reading DTG or Message Number; continuing... ");
        state_.inputValid = 0;
        emptyRecord();
        return false;
    }
    m_.origin = origin;
    showMessageInfo(m_, state_, ui_);
    askIfCorrect();
    if (escaped(state_)) {
        result = Search::Escaped;
        return true;
    }
    ui_.messages.clearArea();
    state_.inputValid = 1;
    if (state_.yesNoAnswer != Yes) {
        emptyRecord();
        return false;
    }
    // Without UNCLAS the operator types the text later.
    if (header.textFollows) showWarnings(readMessageText(lines, m_));
    if (!longLineReported) warnLongLine(request);
    state_.inputValid = 1;
    result = Search::Accepted;
    return true;
}

void FileRun::askIfCorrect() {
    const std::string before = handledBefore_ ? handledBefore_(m_.origin) : std::string();
    if (before.empty()) {
        ui_.input.askYesNo("Is this the correct MARSgram?");
        return;
    }
    const std::string number = m_.origin.number.empty() ? "" : m_.origin.number + " ";
    const OpenWindow warning = ui_.messages.openWarning(
        "Message " + number + m_.origin.dtg + " was handled before:", before);
    ui_.input.askYesNo("Is this the correct MARSgram?");
}

void FileRun::finish() {
    file_.close();
    if (text::instr(m_.line(1), "NMAT ONE") > 0) formatNmatOneText(m_, ui_.messages);
    ui_.messages.clearArea();
}

} // namespace brevane
