/*
 * Asks the operator for a text, a number, or yes or no, and leaves the answer in the shared state:
 * inputLine, choiceNumber or yesNoAnswer. Escape ends any of these questions by setting
 * escapePressed, which is not cleared here, so callers test it before they use an answer. Keys
 * come from the console's wait, and accepted characters are added to inputLine and echoed
 * together, so Backspace can take both back in step.
 */
#include "field_input.h"

#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr int DoubleQuote = 34;
} // namespace

bool isAllDigits(std::string_view text) {
    // An empty text passes, so a caller that needs at least one digit tests for that itself.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

int FieldInput::fieldColumn(int maximumLength) {
    // This is the column of the left star. A maximum of 20 gives 29, with the text in columns 30
    // to 49 and the right star in 50; a maximum of 5 gives 36.5, which rounds to the even 36.
    return static_cast<int>(text::roundHalfEven(39.0 - maximumLength / 2.0));
}

char upperCaseEntry(const Key& key) {
    // A result of 0 means the key is refused, here and in acceptedCharacter.
    if (key.isExtended()) return 0;
    int code = key.code;
    // Small letters are folded before the range test, which would otherwise refuse b to z.
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    if (code < 32 || code > 97 || code == DoubleQuote) return 0;
    return static_cast<char>(code);
}

// A double quote never reaches a stored field: the data files cannot
// carry one, so the key is refused like any other unwanted key.
char FieldInput::acceptedCharacter(const Key& key, DoubleQuoteKey quote) const {
    // This comes first because both rules below refuse the double quote, whatever the caller
    // allows.
    if (quote == DoubleQuoteKey::Taken && key == keys::ascii(DoubleQuote)) return '"';
    if (state_.marsgramKind == marsgram_kind::Setup) return upperCaseEntry(key);
    if (key.isExtended() || key.code == DoubleQuote || key.code < 32 || key.code > 126) return 0;
    return static_cast<char>(key.code);
}

void FieldInput::readKeyLine(DoubleQuoteKey quote) {
    state_.inputLine.clear();
    for (;;) {
        Key key = console_.waitForKey();
        if (key == keys::ascii(keys::Escape)) {
            // What was typed so far stays in inputLine, so the flag alone tells an abandoned
            // answer from a finished one.
            state_.escapePressed = 1;
            return;
        }
        if (key == keys::ascii(keys::Enter)) return;
        if (key == keys::ascii(keys::Backspace)) {
            if (!state_.inputLine.empty()) {
                state_.inputLine.pop_back();
                console_.rubOutEcho();
            }
            continue;
        }
        // There is no length limit while typing; askText measures the line after Enter, and a long
        // answer may run over the right star until then.
        if (char accepted = acceptedCharacter(key, quote)) {
            state_.inputLine += accepted;
            console_.echo(std::string(1, accepted));
        }
    }
}

void FieldInput::askText(int maximumLength, DoubleQuoteKey quote) {
    // The caller has put the question in windowLines[1] before the call; entry 0 is used for the
    // warning.
    state_.windowLineCount = 1;
    messages_.usePromptArea();
    std::string tooLong =
        "Line longer than " + std::to_string(maximumLength) + " characters!  Re-enter.";
    state_.windowLines[0] = tooLong;
    for (;;) {
        messages_.clearArea();
        WindowGeometry g = messages_.sizeWindowToLines();
        int top = state_.areaTop + 2;
        const OpenWindow question =
            windows_.openWindow({.top = top,
                                 .left = g.left,
                                 .height = g.height,
                                 .width = g.width,
                                 .attribute = config_.alphaQuestionWindowColor});
        windows_.printCentredInWindow(1, state_.windowLines[1]);
        int inputRow = top + g.height + 2;
        int column = fieldColumn(maximumLength);
        console_.moveCursor(inputRow, column);
        console_.write("*");
        console_.moveCursor(inputRow, column + maximumLength + 1);
        console_.write("*");
        console_.moveCursor(inputRow, column + 1);
        console_.showCursor();
        readKeyLine(quote);
        // Tested before the length, so giving up on an answer that is too long brings no warning.
        if (escaped(state_)) return;
        if (static_cast<long>(state_.inputLine.size()) <= maximumLength) return;
        // The warning is shown and the loop then draws the question again; readKeyLine empties the
        // line, so the answer is typed afresh.
        state_.windowLines[0] = tooLong;
        messages_.showWarning();
    }
}

void FieldInput::askNumber() {
    // The place where the number begins is kept for eraseTypedInput, so the cursor must already
    // stand there when this method is called.
    messages_.saveCursor();
    state_.inputLine.clear();
    for (;;) {
        Key key = console_.waitForKey();
        if (key == keys::ascii(keys::Escape)) {
            state_.escapePressed = 1;
            // An earlier choice must not remain behind an escape.
            state_.choiceNumber = 0;
            return;
        }
        if (key == keys::ascii(keys::Backspace) && !state_.inputLine.empty()) {
            console_.rubOutEcho();
            state_.inputLine.pop_back();
            continue;
        }
        if (key == keys::ascii(keys::Enter)) {
            // Enter alone counts as the answer 0.
            if (state_.inputLine.empty()) state_.inputLine.push_back('0');
            // Leading zeros are dropped first, so a long answer of digits
            // cannot overflow; more than five digits is out of any range.
            std::string digits = text::trimLeft(state_.inputLine);
            std::size_t firstNonZero = digits.find_first_not_of('0');
            // "007" becomes "7", and "000", which has no other digit, becomes "0".
            digits = firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
            long value = digits.size() > 5 ? 100000 : std::stol(digits);
            if (value >= 0 && value <= state_.choiceLimit) {
                state_.choiceNumber = static_cast<int>(value);
                return;
            }
            // A number above choiceLimit is wiped without a message and the wait goes on.
            eraseTypedInput();
            continue;
        }
        if (!key.isExtended() && key.code >= '0' && key.code <= '9') {
            state_.inputLine += static_cast<char>(key.code);
            console_.echo(std::string(1, static_cast<char>(key.code)));
        }
    }
}

void FieldInput::eraseTypedInput() {
    // Going back to the start also clears the count of unshown characters, so the blanks below
    // cover the same cells as the typed digits and stop at the same row. The second move clears
    // the count the blanks may have left.
    console_.moveCursor(state_.savedCursorRow, state_.savedCursorColumn);
    console_.hideCursor();
    // The blanks are counted from inputLine, so it can be cleared only after this.
    console_.echo(std::string(state_.inputLine.size(), ' '));
    state_.inputLine.clear();
    console_.moveCursor(state_.savedCursorRow, state_.savedCursorColumn);
    console_.showCursor();
}

void FieldInput::askYesNo(const std::string& question) {
    std::string text = question.empty() ? "Is this correct?" : question;
    for (;;) {
        // Stays 0 on Escape; 1 is yes and 2 is no. Any other key asks the question again.
        state_.yesNoAnswer = 0;
        messages_.usePromptArea();
        int column = static_cast<int>(
            text::roundHalfEven(40.0 - static_cast<double>(text.size() + 2) / 2.0));
        console_.moveCursor(state_.areaTop + 9, column);
        console_.showCursor();
        console_.write(text + " ");
        Key key = console_.waitForKey();
        if (key == keys::ascii(keys::Escape)) {
            state_.escapePressed = 1;
            return;
        }
        if (key == keys::ascii('Y') || key == keys::ascii('y')) {
            state_.yesNoAnswer = 1;
            return;
        }
        if (key == keys::ascii('N') || key == keys::ascii('n')) {
            state_.yesNoAnswer = 2;
            return;
        }
    }
}

void FieldInput::askNumericChoice() {
    // The caller sets the question in windowLines[1] and the highest choice in choiceLimit
    // beforehand, as askNumber checks against that limit.
    state_.windowLineCount = 1;
    WindowGeometry g = messages_.sizeWindowToLines();
    const OpenWindow question =
        windows_.openWindow({.top = state_.areaTop + 2,
                             .left = g.left,
                             .height = 3,
                             .width = g.width,
                             .attribute = config_.numericQuestionWindowColor});
    windows_.printCentredInWindow(1, state_.windowLines[1]);
    console_.moveCursor(g.height + state_.areaTop + 3, 32);
    console_.showCursor();
    // Written before askNumber notes the cursor, so wiping a refused number, which begins in
    // column 46, leaves this prompt standing.
    console_.write("Enter Choice: ");
    askNumber();
}

} // namespace brevane
