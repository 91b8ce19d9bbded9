/*
 * Takes the operator through the station's settings step by step, writing accepted answers
 * straight into config_. run loads the file once, then repeats defaults, questions, colours, delay
 * and summary until summary returns something other than StartAgain. Answers arrive in
 * state_.inputLine, whichever way they were typed: in a question window through ask, on the screen
 * through inlineEntry, or through readAnswerLine for the delay. As a rule an empty answer keeps
 * the current value, which is shown before the answer is taken.
 */
#include "main_setup.h"

#include <array>

#include "files/file_errors.h"
#include "screen/file_error_report.h"
#include "setup_rules.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr const char* NoChange = "(<Enter> = No change)? ";

using C = Configuration;
// The first text, the value and the second text are joined without separators, so the texts carry
// their own spaces and full stops.
constexpr auto OperatorQuestions = std::to_array<SetupQuestion>({
    {"The MARS STATION CALL is ", "  Enter new CALL (<Enter> = No change)? ", 8, &C::stationCall,
     false},
    {"The OPERATOR NAME is ", "  Enter new NAME (<Enter> = No change)? ", 30, &C::operatorName,
     false},
    {"The OP ADDRESS (first line) is: ", "", 30, &C::operatorAddress1, false},
    {"The OP ADDRESS (2nd line) is: ", "", 30, &C::operatorAddress2, true},
    {"The OP'S CITY is ", ".  (<Enter> = No change)? ", 25, &C::operatorCity, false},
    {"The OP'S STATE is ", ".  (<Enter> = No change)? ", 2, &C::operatorState, false},
    {"The OP'S ZIP CODE is ", ".  (<Enter> = No change)? ", 10, &C::operatorZip, false},
    {"The OP'S PHONE NUMBER is ", ".  (<Enter> = No change)? ", 20, &C::operatorPhone, false},
});
static_assert(OperatorQuestions.size() == 8);

constexpr auto ReturnAddressQuestions = std::to_array<SetupQuestion>({
    {"The return address (Region HQ) Line 1 is: ", "", 30, &C::returnAddress1, false},
    {"The return address Line 2 is: ", "", 30, &C::returnAddress2, false},
    {"The return address Line 3 is: ", "", 30, &C::returnAddress3, false},
    {"The return address Line 4 is: ", "", 30, &C::returnAddress4, true},
});
static_assert(ReturnAddressQuestions.size() == 4);

constexpr auto DelayExplanation = std::to_array<const char*>({
    "The next setup is for a display pause.  This pause will determine the length of",
    "time that warning and other informational messages will appear on your screen.",
    "This is independent on the speed of your computer.  I suggest that you start",
    "with a value of about 5.  If messages are displayed for too long a time,",
    "use a smaller number; if for too short a time, use a larger.",
});
} // namespace

void MainSetup::run() {
    // A failed save in an earlier run must not count in this one.
    saveFailed_ = false;
    // Outside the loop, so StartAgain does not load the file over the answers given so far.
    showTitleAndLoad();
    for (;;) {
        applySetupDefaults(config_);
        // Copied after the defaults and on each pass, so the drafts match config_ when the colour
        // screen starts.
        draftWindowColors_ = windowColoursOf(config_);
        ui_.console.clearScreen();
        ui_.console.moveCursor(12, 1);
        for (const SetupQuestion& question : OperatorQuestions)
            ask(question);
        askTimeZone();
        askTimeOfReceipt();
        askPath();
        ui_.console.clearScreen();
        for (const SetupQuestion& question : ReturnAddressQuestions)
            ask(question);
        // A new ColourScreen per pass starts with no sample; the drafts live in draftWindowColors_
        // and outlast it.
        ColourScreen(ui_.console, ui_.windows, config_, draftWindowColors_).run();
        askDelay();
        if (summary() != SummaryAnswer::StartAgain) return;
    }
}

void MainSetup::showTitleAndLoad() {
    Console& out = ui_.console;
    out.setColour(7, 0);
    out.clearScreen();
    out.tab(20);
    out.write("Brevane Program Setup Routine");
    out.newLine();
    out.newLine();
    out.write("This routine is used to set up constants for use by the Brevane program");
    out.newLine();
    out.newLine();
    // reportFileError is given state_ but no file name, so the name must be there before the read
    // can fail.
    state_.currentFileName = ConfigurationFileName;
    int error = readConfigurationFile(config_, directory_, TimeZoneTarget::SetupEditor);
    if (error == files::NoError) return;
    reportFileError(error, state_, ui_.messages);
    explainFailedLoad(error);
}

// Only a missing file is created empty. One that is there but cannot be
// read, or is damaged, may still be the operator's only copy of the
// station's data: it stays as it is until the summary's Y replaces it.
void MainSetup::explainFailedLoad(int error) {
    Console& out = ui_.console;
    const bool missing = error == files::FileNotFound;
    if (missing) {
        out.write("The data file MARSGRAM.DAT does not exist in the default directory!");
        out.newLine();
        out.write("Now creating the file.......");
    } else {
        out.write(error == files::ReadPastEnd ? "The data file MARSGRAM.DAT is incomplete!"
                                              : "The data file MARSGRAM.DAT cannot be read!");
        out.newLine();
        out.write("It is kept as it is until this setup is confirmed.");
    }
    out.newLine();
    out.newLine();
    out.pause(2);
    if (missing) createEmptyConfigurationFile(directory_);
}

// Esc ends an answer as Enter does: the setup goes on with what was typed.
// The question window does not check the length after Esc, so the answer
// is cut to the field's limit here.
void MainSetup::ask(const SetupQuestion& question) {
    std::string& value = config_.*question.field;
    state_.windowLines[1] = question.before + value + question.after;
    state_.escapePressed = 0;
    ui_.input.askText(question.limit);
    // Cleared so that an Esc given here is not taken for one at a later question.
    state_.escapePressed = 0;
    std::string answer = text::left(state_.inputLine, question.limit);
    // With NY stored as the state, Enter alone keeps NY. A second address line holding <BLANK>
    // becomes empty instead, while a city holding <BLANK> keeps it.
    if (!answer.empty())
        value = answer;
    else if (question.mayBeEmptied && value == BlankText)
        value.clear();
}

void MainSetup::askTimeZone() {
    Console& out = ui_.console;
    for (;;) {
        out.clearScreen();
        out.moveCursor(12, 1);
        out.write("The current MARS operator TIME ZONE is " + config_.timeZone + ".");
        out.newLine();
        out.write("Choices for this parameter are EST, EDT, CST, CDT, MST, MDT,");
        out.write(" PST, or PDT.");
        out.newLine();
        inlineEntry();
        // The kept zone goes through the same check as a typed one, so Enter alone cannot leave
        // the loop while the stored zone is not accepted.
        std::string zone = state_.inputLine.empty() ? config_.timeZone : state_.inputLine;
        if (isSetupTimeZone(zone)) {
            config_.timeZone = zone;
            return;
        }
    }
}

void MainSetup::askTimeOfReceipt() {
    Console& out = ui_.console;
    for (;;) {
        out.clearScreen();
        out.moveCursor(12, 1);
        out.write("The current Time of Receipt used on MARSgrams will be " +
                  numberText(config_.torMode));
        // The first empty string ends the row of the sentence above; the second makes the blank
        // row.
        for (const char* line : {"", "", "Choices are:", "", "1>  Local time from computer's clock",
                                 "2>  GMT calculated from computer's clock",
                                 "3>  Time to be entered manually at each message", ""}) {
            out.write(line);
            out.newLine();
        }
        inlineEntry();
        const std::string& answer = state_.inputLine;
        if (answer.empty()) return;
        // Compared as whole strings, so 12 or 01 is refused and asked again; the character 2
        // becomes 50 - 48 = 2.
        if (answer == "1" || answer == "2" || answer == "3") {
            config_.torMode = answer[0] - '0';
            return;
        }
    }
}

void MainSetup::askPath() {
    Console& out = ui_.console;
    out.clearScreen();
    out.moveCursor(12, 1);
    out.write("The current PATH for SAVED MARSgrams is:");
    out.newLine();
    out.write(config_.savedPath);
    out.newLine();
    inlineEntry();
    // Enter alone leaves savedPath untouched; only a typed path passes through withPathSeparator.
    if (!state_.inputLine.empty()) config_.savedPath = withPathSeparator(state_.inputLine);
}

// The answer of the time zone, time of receipt and path steps, typed on
// the setup screen itself; the case stays as typed. The double quote is
// refused like the other unwanted keys: the file cannot carry it.
void MainSetup::inlineEntry() {
    Console& out = ui_.console;
    out.write("If this is correct, type <CR>, else enter new data. ");
    out.showCursor();
    std::string& answer = state_.inputLine;
    // Emptied first, as the loop only appends and the callers take an empty line as no change.
    answer.clear();
    for (;;) {
        Key key = out.waitForKey();
        if (key == keys::ascii(keys::Enter)) return;
        if (key == keys::ascii(keys::Backspace)) {
            // Without this test Backspace on an empty answer would rub out the prompt, and
            // pop_back on an empty string is undefined.
            if (!answer.empty()) {
                answer.pop_back();
                out.rubOut();
            }
            continue;
        }
        // Codes 32 to 122 pass, from blank to z; Esc (27) falls below and is ignored here, unlike
        // at the other questions.
        if (key.isExtended() || key.code < 32 || key.code > 122 || key.code == '"') continue;
        answer += static_cast<char>(key.code);
        out.write(std::string(1, static_cast<char>(key.code)));
    }
}

// A typed line at the cursor; Esc ends it like Enter.
bool MainSetup::readAnswerLine() {
    state_.escapePressed = 0;
    ui_.console.showCursor();
    ui_.input.readKeyLine();
    // Read before the flag is cleared, which keeps this Esc from reaching the next step.
    const bool escapedLine = escaped(state_);
    state_.escapePressed = 0;
    return escapedLine;
}

void MainSetup::askDelay() {
    Console& out = ui_.console;
    out.clearScreen();
    for (const char* line : DelayExplanation) {
        out.write(line);
        out.newLine();
    }
    out.newLine();
    out.write("The DELAY value is currently set at " + numberText(config_.messageDelay) + ".");
    out.newLine();
    out.write(std::string("What is the new delay value ") + NoChange);
    // Kept because a refused entry is wiped and typed again from the end of the prompt.
    const int row = out.cursorRow(), column = out.cursorColumn();
    for (;;) {
        readAnswerLine();
        out.newLine();
        if (std::optional<int> delay = checkDelayEntry(state_.inputLine)) {
            // 0 means no change; an empty optional means the entry was refused.
            if (*delay != 0) config_.messageDelay = *delay;
            return;
        }
        out.moveCursor(row, column);
        // As many blanks as characters in the refused entry wipe it, and the cursor returns for
        // the next try.
        out.writeBlanks(static_cast<int>(state_.inputLine.size()));
        out.moveCursor(row, column);
    }
}

} // namespace brevane
