#include "saved_marsgrams.h"

#include "files/directory_listing.h"
#include "files/file_errors.h"
#include "files/text_file.h"
#include "message/message_info.h"
#include "saved_record.h"
#include "screen/file_error_report.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr const char* RecallQuestion =
    "What saved MARSgram (<CR> for directory, <ESC> for Main Menu)?";
constexpr int RecallAnswerLength = 9;
// A page of the directory fills the text area, so the window below it
// never covers a name.
constexpr std::size_t DirectoryPageRows = 12;
constexpr int YesItem = 1;
constexpr int NoItem = 2;
} // namespace

void SavedMarsgrams::run(SavedRequest request) {
    switch (request) {
    case SavedRequest::Save:
        saveMarsgram();
        break;
    case SavedRequest::Append:
        appendToPrintFile();
        break;
    case SavedRequest::Recall:
        recallMarsgram();
        break;
    }
}

std::filesystem::path SavedMarsgrams::onDisk(const std::string& name) const {
    return files::resolveName(dataDirectory_, name);
}

// One level only, so a mistyped path makes no chain of directories; when
// it cannot be made, the write that follows reports why.
void SavedMarsgrams::makeMissingDirectory() const {
    const std::string directory = savedLocation(config_.savedPath).directory;
    // A saved path without a directory part leaves nothing to make.
    if (directory.empty()) return;
    const std::filesystem::path where = dataDirectory_ / directory;
    if (!files::fileExists(where)) files::makeDirectory(where);
}

void SavedMarsgrams::saveMarsgram() {
    state_.inputValid = 1;
    makeMissingDirectory();
    for (;;) {
        ++saveCounter_;
        if (saveCounter_ > HighestSavedNumber) {
            ui_.messages.warn(
                "You have 999 old MARSgrams on file.  Delete some before continuing!");
            state_.inputValid = 0;
            return;
        }
        const std::string name = savedFileName(config_.savedPath, saveCounter_);
        state_.currentFileName = name;
        const std::filesystem::path file = onDisk(name);
        if (files::fileExists(file)) continue;
        // The name may be taken between the look and the write: the write
        // refuses it then, and the next number is tried.
        const int result = files::writeNewFile(file, {savedRecordLine(m_)});
        if (result == files::FileExists) continue;
        // A number that was not written is tried again by the next save.
        if (result != files::NoError) --saveCounter_;
        tellHowItWent(result, "MARSgram saved as " + name);
        if (result == files::NoError) log_.append(LogAction::Saved, m_, leafName(name));
        return;
    }
}

void SavedMarsgrams::appendToPrintFile() {
    state_.inputValid = 1;
    const std::string name = printFileName(config_.savedPath);
    state_.currentFileName = name;
    makeMissingDirectory();
    const int result = files::appendLines(onDisk(name), {savedRecordLine(m_)});
    tellHowItWent(result, "MARSgram appended to " + name);
    if (result == files::NoError) log_.append(LogAction::Appended, m_, PrintFileLeaf);
}

std::string SavedMarsgrams::leafName(const std::string& name) const {
    return name.substr(savedPrefix(config_.savedPath).size());
}

// A saved file holds no traffic number; the log's copy of the same
// MARSgram does, so it is still known as the message it was.
void SavedMarsgrams::takeOriginFromLog() {
    m_.origin = log_.index().originOf(savedFieldsOf(m_)).value_or(TrafficOrigin{});
}

void SavedMarsgrams::tellHowItWent(int result, const std::string& done) {
    if (result != files::NoError) {
        reportFileError(result, state_, ui_.messages);
        state_.inputValid = 0;
        return;
    }
    state_.windowLines[1] = done;
    ui_.messages.showInformation();
}

int SavedMarsgrams::readSavedFile(const std::string& name) {
    std::string content;
    if (int result = files::readWholeFile(onDisk(name), content)) return result;
    SavedFields fields;
    // The fields go into a local set first and reach m_ only when all are there, so a short file
    // leaves the current MARSgram as it was.
    if (readSavedFields(content, fields) < SavedFieldCount) return files::ReadPastEnd;
    applySavedFields(fields, m_);
    return files::NoError;
}

void SavedMarsgrams::recallMarsgram() {
    // Esc at the directory's window still lets the question come once
    // more; the recall ends after it, whatever the answer.
    bool leaveAfterQuestion = false;
    std::string name;
    for (;;) {
        state_.windowLines[1] = RecallQuestion;
        ui_.input.askText(RecallAnswerLength);
        if (leaveAfterQuestion || escaped(state_)) return;
        const std::string answer = text::upper(state_.inputLine);
        if (answer.empty()) {
            showDirectory();
            leaveAfterQuestion = escaped(state_);
            continue;
        }
        const std::optional<std::string> named = recallFileName(answer, config_.savedPath);
        if (!named) {
            ui_.messages.warn("Bad Saved MARSgram file name!  Try again.");
            continue;
        }
        name = *named;
        state_.currentFileName = name;
        const int result = readSavedFile(name);
        if (result == files::NoError) break;
        reportFileError(result, state_, ui_.messages);
        if (result == files::FileNotFound) continue;
        state_.inputValid = 0;
        return;
    }
    takeOriginFromLog();
    showMessageInfo(m_, state_, ui_);
    ui_.messages.clearArea();
    offerDeletion(name);
}

void SavedMarsgrams::offerDeletion(const std::string& name) {
    if (ui_.menus.choose("Delete file " + name + "?", {"Yes", "No"}, NoItem) != YesItem) return;
    state_.currentFileName = name;
    if (int result = files::deleteFile(onDisk(name))) {
        reportFileError(result, state_, ui_.messages);
        return;
    }
    log_.append(LogAction::Deleted, m_, leafName(name));
}

std::vector<DirectoryPage> SavedMarsgrams::listingPages() const {
    const SavedLocation where = savedLocation(config_.savedPath);
    std::vector<std::string> names;
    const int result = files::listFileNames(dataDirectory_ / where.directory, names);
    // The error text becomes a page with a single row, so showDirectory can display it just like a
    // list of names.
    if (result != files::NoError) return {{fileErrorText(result, where.directory)}};
    return directoryPages(savedMarsgramNames(std::move(names), where.namePrefix),
                          DirectoryPageRows);
}

void SavedMarsgrams::showDirectory() {
    const std::vector<DirectoryPage> pages = listingPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        showDirectoryPage(pages[i]);
        // The last page has no prompt of its own, because the window opened after the loop does
        // the waiting.
        if (i + 1 == pages.size()) break;
        // Row 14 leaves one blank row below the twelve names.
        ui_.console.moveCursor(DirectoryPageRows + 2, 1);
        ui_.console.write("More saved MARSgrams follow: press any key, <ESC> to stop . . .");
        // Escape here only stops the paging; the closing window still appears.
        if (ui_.console.waitForKey() == keys::ascii(keys::Escape)) break;
    }
    state_.windowLines[1] = "Saved MARSgrams in " + std::string(savedPrefix(config_.savedPath));
    state_.windowLineCount = 1;
    ui_.messages.showAndWaitForReturn().close();
    // The listing used the whole screen, so it is wiped before the prompt area is set up again for
    // the recall question.
    ui_.console.setColour(7, 0);
    ui_.console.clearScreen();
    ui_.messages.usePromptArea();
}

void SavedMarsgrams::showDirectoryPage(const DirectoryPage& page) {
    ui_.console.setColour(7, 0);
    // Without this, a short last page would still show names from the page before it.
    ui_.console.clearScreen();
    for (std::size_t i = 0; i < page.size(); ++i) {
        ui_.console.moveCursor(static_cast<int>(i) + 1, 1);
        // Never past column 80: a row that wrapped would push the page down.
        ui_.console.write(text::left(page[i], ScreenColumns));
    }
}

} // namespace brevane
