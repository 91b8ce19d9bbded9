#include "print_menu.h"

#include "address_side.h"
#include "files/file_errors.h"
#include "files/text_file.h"
#include "printer_fault.h"
#include "saved/saved_names.h"
#include "screen/file_error_report.h"
#include "text_side.h"

namespace brevane {

namespace {
constexpr int FormItem = 1;
constexpr int PlainPaperItem = 2;
constexpr int SaveItem = 3;
constexpr int EditorItem = 4;
constexpr int AppendItem = 1;
constexpr int SheetFeederFormItem = 2;
constexpr int SheetFeederPlainItem = 3;
constexpr int YesItem = 1;
constexpr int NoItem = 2;

constexpr const char* AddressSideFirst[] = {"Print address side of MARSgram form first.",
                                            "Make sure printer is on-line and ready"};
constexpr const char* TextSideNext[] = {"Finished with address side of MARSgram(s).",
                                        "Set up printer to print text side of message"};
constexpr const char* PlainPaperReady =
    "Make sure printer is loaded with plain paper, ready, and on-line";
constexpr const char* PrintingNotice = "Printing MARSgram ...";

// The page as the operator names it, for the print system's list of jobs.
std::string pageName(void (*page)(PrinterChannel&, const PageSources&)) {
    if (page == printFormAddressSide) return "address side";
    if (page == printFormTextSide) return "text side";
    if (page == printPlainAddressPage) return "address page";
    return "text page";
}
} // namespace

PrintOutcome PrintMenu::printMenu(PrintMenuStart start) {
    framing_ = {};
    clearRunMode(state_);
    struct Following {
        PrinterChannel& channel;
        ~Following() { channel.followJobsWith(nullptr); }
    } following{channel_};
    channel_.followJobsWith(this);
    for (;;) {
        ui_.messages.usePromptArea();
        if (!codes().isLoaded()) definitionFile_.loadPrinterDefinition();
        outcome_ = PrintOutcome::Done;
        const Next next =
            start == PrintMenuStart::SpecialOptions ? specialOptions() : printMenuProper();
        start = PrintMenuStart::Menu;
        ui_.messages.clearArea();
        if (next == Next::Return) return outcome_;
    }
}

bool PrintMenu::acknowledge(std::initializer_list<const char*> lines) {
    setWindowLines(state_, lines);
    ui_.messages.showAndWaitForReturn().close();
    return !escaped(state_);
}

PrintMenu::Next PrintMenu::printMenuProper() {
    for (;;) {
        const int choice =
            ui_.menus.choose("[ Print Menu ]",
                             {"Computer MARSgram form", "Pin-feed plain paper",
                              "Save MARSgram to file", "Return to Editor", "Special Options"},
                             lastPrintChoice_ == 0 ? FormItem : lastPrintChoice_);
        if (choice == 0) return Next::Return;
        lastPrintChoice_ = choice;
        switch (choice) {
        case FormItem:
        case PlainPaperItem:
            // A printer that refused the job brings the menu back.
            if (printJob([&] { choice == FormItem ? singleOnForm() : singleOnPlainPaper(); })) {
                logSinglePrint();
                return Next::Return;
            }
            if (escaped(state_)) return Next::Return;
            ui_.messages.clearArea();
            break;
        case SaveItem:
            outcome_ = PrintOutcome::SaveToFile;
            return Next::Return;
        case EditorItem:
            outcome_ = PrintOutcome::ReturnToEditor;
            return Next::Return;
        default:
            return specialOptions();
        }
    }
}

PrintMenu::Next PrintMenu::specialOptions() {
    for (;;) {
        const int choice = ui_.menus.choose(
            "[ Special Options ]",
            {"Append MARSgram to Print File", "Print MARSgram form using sheet feeder",
             "Print plain paper using sheet feeder", "Change Printer Definition File"},
            lastSpecialChoice_ == 0 ? AppendItem : lastSpecialChoice_);
        if (choice == 0) return Next::Return;
        lastSpecialChoice_ = choice;
        switch (choice) {
        case AppendItem:
            outcome_ = PrintOutcome::AppendToPrintFile;
            return Next::Return;
        case SheetFeederFormItem:
        case SheetFeederPlainItem: {
            const Paper paper = choice == SheetFeederFormItem ? Paper::Form : Paper::Plain;
            lastPrintChoice_ = paper == Paper::Form ? FormItem : PlainPaperItem;
            // The print file goes only once the printer has its pages: the
            // question waits for the job to end, and a failed job keeps it.
            bool ranThrough = false;
            const bool printed = printJob([&] { ranThrough = printFileRun(paper); });
            if (printed) logPrintFileRun();
            if (printed && ranThrough) offerPrintFileDeletion();
            if (printed || escaped(state_)) return Next::Return;
            ui_.messages.clearArea();
            break;
        }
        default:
            return changePrinterFile();
        }
    }
}

// An empty name is asked for again.
PrintMenu::Next PrintMenu::changePrinterFile() {
    do {
        state_.windowLines[1] = "Enter new Printer Definition File name";
        ui_.input.askText(8);
        if (escaped(state_)) return Next::Return;
    } while (!namesPrinterFile(state_.inputLine));
    definitionFile_.setPrinterFileName(state_.inputLine);
    return Next::Restart;
}

template <class Flow> bool PrintMenu::printJob(Flow flow) {
    jobStarted_ = false;
    printed_.reset();
    flow();
    if (!jobStarted_) return true;
    jobStarted_ = false;
    return endPrintJob(channel_, ui_.messages);
}

void PrintMenu::logSinglePrint() {
    if (printed_) log_.append(*printed_, m_, channel_.destination());
}

// The print file is read once more, a batch of records at a time, so a
// file of any length goes into the log in the same memory; one warning
// at most, however many batches fail.
void PrintMenu::logPrintFileRun() {
    constexpr std::size_t Batch = 32;
    if (printed_ != LogAction::PrintedFileRun) return;
    PrintFileReader file;
    if (file.open(files::resolveName(dataDirectory_, printFileName(config_.savedPath))) !=
        files::NoError)
        return;
    const StationLogIndex& index = log_.index();
    std::vector<LogEntry> entries;
    SavedFields fields;
    bool more = true;
    while (more) {
        more = file.next(fields);
        if (more)
            entries.push_back(log_.entryFor(LogAction::PrintedFileRun, fields,
                                            index.originOf(fields).value_or(TrafficOrigin{}),
                                            channel_.destination()));
        if (entries.size() < Batch && more) continue;
        if (!log_.append(entries)) return;
        entries.clear();
    }
}

std::string PrintMenu::jobTitle() {
    if (m_.addresseeName.empty()) return "MARSgram, " + pageName_;
    return "MARSgram to " + m_.addresseeName + ", " + pageName_;
}

void PrintMenu::showJobState(const std::string& state) {
    if (!notice_) return;
    notice_->close();
    notice_.reset();
    state_.windowLines[1] = PrintingNotice;
    state_.windowLines[2] = state;
    state_.windowLineCount = 2;
    notice_.emplace(ui_.messages.showWhileBusy());
}

bool PrintMenu::stopAsked() {
    return ui_.console.escapeTyped();
}

bool PrintMenu::printPage(Page page) {
    pageName_ = pageName(page);
    return whilePrinting([&] {
        page(channel_, sources());
        return !channel_.faulted();
    });
}

// A printer may take its time (up to the port's time limit) before it
// answers; meanwhile the screen says that the program is printing, rather
// than still asking for the printer to be made ready.
template <class Pages> bool PrintMenu::whilePrinting(Pages pages) {
    jobStarted_ = true;
    ui_.messages.clearArea();
    setWindowLines(state_, {PrintingNotice});
    notice_.emplace(ui_.messages.showWhileBusy());
    const bool printed = pages();
    notice_->close();
    notice_.reset();
    ui_.messages.clearArea();
    return printed;
}

void PrintMenu::sendCode(PrinterRole role) {
    jobStarted_ = true;
    channel_.sendCode(role, codeOf(codes(), role));
}

void PrintMenu::singleOnForm() {
    framing_.sheetFeederMode = false;
    channel_.loadPaper(PrinterPaper::Form);
    if (!acknowledge({AddressSideFirst[0], AddressSideFirst[1]})) return;
    if (!printPage(printFormAddressSide)) return;
    ui_.messages.clearArea();
    if (!acknowledge({TextSideNext[0], TextSideNext[1]})) return;
    ui_.messages.clearArea();
    if (!printPage(printFormTextSide)) return;
    printed_ = LogAction::PrintedForm;
    fileCopies(Paper::Form);
}

void PrintMenu::singleOnPlainPaper() {
    framing_.sheetFeederMode = false;
    channel_.loadPaper(PrinterPaper::Plain);
    ui_.messages.clearArea();
    if (!acknowledge({PlainPaperReady})) return;
    if (!printPage(printPlainAddressPage) || !printPage(printPlainTextPage)) return;
    printed_ = LogAction::PrintedPlain;
    fileCopies(Paper::Plain);
}

// Any number of copies of the text side, for the station's file.
void PrintMenu::fileCopies(Paper paper) {
    for (;;) {
        const int answer = ui_.menus.choose("[ Print file copy? ]", {"Yes", "No"},
                                            lastCopyAnswer_ == 0 ? NoItem : lastCopyAnswer_);
        if (answer == 0) return;
        lastCopyAnswer_ = answer;
        if (answer == NoItem) {
            pageName_ = "printer reset";
            whilePrinting([&] {
                channel_.sendFinalCode(PrinterRole::Reset, codes().resetPrinter);
                return true;
            });
            return;
        }
        sendCode(PrinterRole::LetterQualityOff);
        ui_.messages.clearArea();
        if (paper == Paper::Plain) {
            if (!printPage(printPlainTextPage)) return;
            continue;
        }
        if (!acknowledge({"Set up printer to repeat text side of MARSgram for file copy"})) return;
        if (!printPage(printFormTextSide)) return;
    }
}

bool PrintMenu::openPrintFile(PrintFileReader& file) {
    framing_.recordNumber = 0;
    state_.currentFileName = printFileName(config_.savedPath);
    const int result = file.open(files::resolveName(dataDirectory_, state_.currentFileName));
    if (result == files::NoError) return true;
    reportFileError(result, state_, ui_.messages);
    return false;
}

bool PrintMenu::printFilePass(PrintFileReader& file, Page page, bool setUpFirst, Paper paper) {
    SavedFields fields;
    while (file.next(fields)) {
        applySavedFields(fields, m_);
        ++framing_.recordNumber;
        framing_.moreRecords = file.hasMore();
        // Esc here does not stop the pass; the run ends after it.
        if (framing_.recordNumber == 1 && setUpFirst) {
            if (paper == Paper::Form)
                acknowledge({AddressSideFirst[0], AddressSideFirst[1]});
            else
                acknowledge({PlainPaperReady});
        }
        if (!printPage(page)) return false;
    }
    file.close();
    reportMissedRecords(file);
    return true;
}

// A damaged record passed over, or a file that could not be read to its
// end, is reported once for the pass.
void PrintMenu::reportMissedRecords(const PrintFileReader& file) {
    if (!file.failed() && file.skipped() == 0) return;
    recordsMissed_ = true;
    reportFileError(file.failed() ? files::DeviceError : files::ReadPastEnd, state_, ui_.messages);
}

// Every MARSgram of the print file through the sheet feeder: the address
// sides, then the text sides, then on request a file copy of each. True
// when the run went through to its end.
bool PrintMenu::printFileRun(Paper paper) {
    framing_.sheetFeederMode = true;
    channel_.loadPaper(paper == Paper::Form ? PrinterPaper::Form : PrinterPaper::Plain);
    recordsMissed_ = false;
    PrintFileReader file;
    if (!openPrintFile(file)) return false;
    if (!file.hasMore()) {
        // Nothing to print: no paper is loaded and no code is sent.
        if (file.skipped() == 0 && !file.failed())
            ui_.messages.warn("Print file " + state_.currentFileName + " holds no MARSgrams!");
        reportMissedRecords(file);
        return false;
    }
    const Page addressPage = paper == Paper::Form ? printFormAddressSide : printPlainAddressPage;
    if (!printFilePass(file, addressPage, true, paper)) return false;
    ui_.messages.clearArea();
    acknowledge({TextSideNext[0], TextSideNext[1]});
    ui_.messages.clearArea();
    if (escaped(state_)) return false;
    const Page textPage = paper == Paper::Form ? printFormTextSide : printPlainTextPage;
    if (!openPrintFile(file) || !printFilePass(file, textPage, false, paper)) return false;
    printed_ = LogAction::PrintedFileRun;
    return printFileCopies(paper);
}

// On request, a file copy of every MARSgram of the print file. False when
// the run ends here: Esc, a print file that cannot be read, or a printer
// fault.
bool PrintMenu::printFileCopies(Paper paper) {
    const int answer = ui_.menus.choose("[ Print file copy? ]", {"Yes", "No"},
                                        lastCopyAnswer_ == 0 ? NoItem : lastCopyAnswer_);
    if (answer == 0) return false;
    lastCopyAnswer_ = answer;
    if (answer != YesItem) return true;
    PrintFileReader file;
    if (!openPrintFile(file)) return false;
    sendCode(PrinterRole::LetterQualityOff);
    // The file copies are form text sides on either paper.
    return printFilePass(file, printFormTextSide, false, paper);
}

// After a run that missed a record, one Enter keeps the file: it holds a
// MARSgram that was never printed.
void PrintMenu::offerPrintFileDeletion() {
    const int answer = ui_.menus.choose("[ Delete MARSGRAM.LIS? ]", {"Yes", "No"},
                                        recordsMissed_ ? NoItem : YesItem);
    if (answer != YesItem) return;
    state_.currentFileName = printFileName(config_.savedPath);
    const int result =
        files::deleteFile(files::resolveName(dataDirectory_, state_.currentFileName));
    if (result != files::NoError) reportFileError(result, state_, ui_.messages);
}

} // namespace brevane
