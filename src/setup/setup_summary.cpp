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
        std::string answer = askConfirmation(row);
        // A failed write is reported and the question asked again: the
        // setup never ends as if it had saved, and nothing typed is lost.
        while (answer == "Y" || answer == "y") {
            if (save()) return SummaryAnswer::Saved;
            answer = askConfirmation(row);
        }
        if (answer == "N" || answer == "n") return SummaryAnswer::StartAgain;
    }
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

// The question on the given row, over whatever an earlier answer left there.
std::string MainSetup::askConfirmation(int row) {
    Console& out = ui_.console;
    out.moveCursor(row, QuestionColumn);
    out.writeBlanks(ScreenColumns - QuestionColumn);
    out.moveCursor(row, QuestionColumn);
    out.write("Is this correct (Y or N)? ");
    readAnswerLine();
    return state_.inputLine;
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
