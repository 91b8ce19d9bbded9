#pragma once
#include <string>
#include <string_view>

#include "configuration/configuration.h"
#include "console.h"
#include "message_windows.h"
#include "shared_state.h"
#include "window_stack.h"

namespace brevane {

// True when every character is a digit 0-9; true for an empty text.
bool isAllDigits(std::string_view text);

// A key as upper-case entry (the setup's answers and MARSgram text): the
// character in capitals, or 0 when it is refused. Codes above 97 (the
// braces, bar and tilde), control and extended keys are refused, and so is
// the double quote, which the stored fields cannot carry.
char upperCaseEntry(const Key& key);

// Whether a typed double quote is taken. Only the printer code notation
// needs it (the code editor refuses a code that would hold one); every
// other answer ends in a stored field, which cannot carry it.
enum class DoubleQuoteKey { Refused, Taken };

// The key-by-key answers: a line reader, a bounded text question, a
// numeric choice and a single-key yes/no question. Results come back in
// the shared state (inputLine, choiceNumber, yesNoAnswer, escapePressed).
class FieldInput {
  public:
    FieldInput(Console& console, WindowStack& windows, MessageWindows& messages, SharedState& state,
               const Configuration& config)
        : console_(console), windows_(windows), messages_(messages), state_(state),
          config_(config) {}

    void readKeyLine(DoubleQuoteKey quote = DoubleQuoteKey::Refused);
    void askText(int maximumLength, DoubleQuoteKey quote = DoubleQuoteKey::Refused);
    void askNumber();
    void askYesNo(const std::string& question = "");
    void eraseTypedInput();
    // The numeric question window "Enter Choice: " for windowLines element 1.
    void askNumericChoice();

    // Column of the field of askText for a maximum length.
    static int fieldColumn(int maximumLength);

  private:
    char acceptedCharacter(const Key& key, DoubleQuoteKey quote) const;

    Console& console_;
    WindowStack& windows_;
    MessageWindows& messages_;
    SharedState& state_;
    const Configuration& config_;
};

} // namespace brevane
