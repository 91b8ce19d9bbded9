// The summary at the end of the main setup: every value, the colours
// shown in themselves, and the question that writes MARSGRAM.DAT.
#include <array>

#include "main_setup.h"
#include "print_zone.h"
#include "screen/file_error_report.h"
#include "setup_rules.h"

namespace brevane {

namespace {
struct WindowSample {
    int Configuration::*colour;
    const char* text;
};

constexpr auto WindowSamples = std::to_array<WindowSample>({
    {&Configuration::warningWindowColor, "Warning Window"},
    {&Configuration::menuWindowColor, "MENU"},
    {&Configuration::alphaQuestionWindowColor, "Alphanumeric Question Window"},
    {&Configuration::numericQuestionWindowColor, "Numeric Question Window"},
    {&Configuration::infoWindowColor, "Informational Window"},
});
static_assert(WindowSamples.size() == 5);

constexpr int SampleSeconds = 3;
constexpr int QuestionColumn = 20;

const char* timeOfReceiptRule(int torMode) {
    switch (torMode) {
    case 1:
        return "in local time.";
    case 2:
        return "in GMT.";
    case 3:
        return "on a message basis.";
    default:
        return "";
    }
}

void writeLine(Console& out, const std::string& text) {
    out.write(text);
    out.newLine();
}
} // namespace

MainSetup::SummaryAnswer MainSetup::summary() {
    for (;;) {
        showSummary();
        Console& out = ui_.console;
        out.newLine();
        const int row = out.cursorRow();
        // A failed write is reported and the question asked again: the
        // setup never ends as if it had saved, and nothing typed is lost.
        for (;;) {
            const Confirmation reply = askConfirmation(row);
            if (reply.escaped && saveFailed_) return keepUnsaved();
            if (reply.answer == "N" || reply.answer == "n") return SummaryAnswer::StartAgain;
            if (reply.answer != "Y" && reply.answer != "y") break;
            if (save()) return SummaryAnswer::Saved;
            saveFailed_ = true;
        }
    }
}

// Once MARSGRAM.DAT has refused a write, Esc leaves the setup with the new
// values in use until the program ends: a file that cannot be written
// must not keep the operator in the setup.
MainSetup::SummaryAnswer MainSetup::keepUnsaved() {
    ui_.console.clearScreen();
    ui_.messages.warn("New setup in use for this run only: MARSGRAM.DAT was not saved!");
    return SummaryAnswer::KeptUnsaved;
}

void MainSetup::showSummary() {
    Console& out = ui_.console;
    out.clearScreen();
    out.moveCursor(1, 10);
    writeLine(out, "The setups you have selected are:");
    out.newLine();
    showOperator();
    writeLine(out, "The directory for saved MARSgrams is " + config_.savedPath);
    out.newLine();
    writeLine(out, "The return address that will appear on your MARSgrams is:");
    for (const std::string* line : {&config_.returnAddress1, &config_.returnAddress2,
                                    &config_.returnAddress3, &config_.returnAddress4})
        writeLine(out, *line);
    out.newLine();
    showColoursAndDelay();
    showWindowSamples();
}

void MainSetup::showOperator() {
    Console& out = ui_.console;
    out.write("MARS CALL: " + config_.stationCall);
    advanceToPrintZone(out);
    writeLine(out, "     Op's NAME: " + config_.operatorName);
    writeLine(out, "Op's ADDRESS (first line):  " + config_.operatorAddress1);
    writeLine(out, "Op's ADDRESS (second line): " + config_.operatorAddress2);
    writeLine(out, "Op's CITY, STATE, ZIP:      " + config_.operatorCity + " " +
                       config_.operatorState + " " + config_.operatorZip);
    writeLine(out, "Op's PHONE NUMBER:          " + config_.operatorPhone);
    out.newLine();
    writeLine(out, "Op's TIME ZONE is " + config_.timeZone + "; the TOR will be printed " +
                       timeOfReceiptRule(config_.torMode));
}

void MainSetup::showColoursAndDelay() {
    Console& out = ui_.console;
    out.setColour(config_.promptColor, 0);
    writeLine(out, "This is the color of program PROMPTS");
    out.setColour(config_.textColor, 0);
    writeLine(out, "This is the color of message TEXT");
    out.setColour(7, 0);
    out.newLine();
    writeLine(out, "The value you have selected for the DELAY is " +
                       numberText(config_.messageDelay) + ".");
}

void MainSetup::showWindowSamples() {
    for (const WindowSample& sample : WindowSamples) {
        const OpenWindow shown = ui_.windows.openWindow({.top = 12,
                                                         .left = 10,
                                                         .height = 3,
                                                         .width = 60,
                                                         .attribute = config_.*sample.colour,
                                                         .frameStyle = 1,
                                                         .growFlag = 1});
        ui_.windows.printCentredInWindow(1, sample.text);
        ui_.console.pause(SampleSeconds);
    }
}

// The question on the given row, over whatever an earlier answer left there;
// after a failed write, the way out below it.
MainSetup::Confirmation MainSetup::askConfirmation(int row) {
    Console& out = ui_.console;
    if (saveFailed_) {
        out.moveCursor(row + 1, QuestionColumn);
        out.write("<ESC> = use these values for this run, unsaved");
    }
    out.moveCursor(row, QuestionColumn);
    out.writeBlanks(ScreenColumns - QuestionColumn);
    out.moveCursor(row, QuestionColumn);
    out.write("Is this correct (Y or N)? ");
    const bool escaped = readAnswerLine();
    return {state_.inputLine, escaped};
}

bool MainSetup::save() {
    state_.currentFileName = ConfigurationFileName;
    int error = writeConfigurationFile(config_, directory_);
    if (error == 0) {
        ui_.console.clearScreen();
        return true;
    }
    reportFileError(error, state_, ui_.messages);
    return false;
}

} // namespace brevane
