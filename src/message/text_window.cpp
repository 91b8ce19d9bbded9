#include "text_window.h"

#include "text/text_positions.h"
#include "text_operations.h"

namespace brevane {

namespace {
constexpr int WindowTop = 1, WindowLeft = 4, WindowHeight = 12, WindowWidth = 75;
constexpr int TextFrameStyle = 4;
constexpr int TitleColumn = 31;
constexpr const char* Title = "[ MARSgram Text ]";
constexpr int LabelWidth = 5;
constexpr int TypingRow = 19, TypingColumn = 5;
constexpr int LastTypingColumn = 79;
constexpr const char* WordTooLong = "No word in a MARSgram is that long!  Get serious!";

std::string label(int n) {
    const std::string number = std::to_string(n);
    return (n < 10 ? " " : "") + number + ">  ";
}

// The typing line has reached its 71st character: it breaks at its last
// blank, which may be that 71st character itself, and the blank is
// dropped. False when there is no blank to break at.
bool breakAtLastBlank(std::string& typed, std::string& workLine) {
    std::size_t blank = typed.rfind(' ');
    if (blank == std::string::npos) return false;
    workLine = typed.substr(0, blank);
    typed.erase(0, blank + 1);
    return true;
}

} // namespace

void TextWindow::showTextWindow() {
    ui_.messages.useTextArea();
    ui_.messages.clearArea();
    ui_.windows.drawBox(WindowTop, WindowLeft, WindowHeight, WindowWidth,
                        textAttribute(config_.textColor, 0), TextFrameStyle);
    ui_.console.moveCursor(WindowTop, TitleColumn);
    ui_.console.write(Title);
    // A line moved by the editor can be longer than the window; it is cut
    // at the screen's edge so that every line keeps its own row.
    constexpr long room = ScreenColumns - LabelWidth;
    for (int n = 1; n <= TextLineCount; ++n) {
        ui_.console.moveCursor(WindowTop + n, 1);
        ui_.console.write(label(n) + text::left(marsgram_.line(n), room));
    }
    ui_.messages.usePromptArea();
}

void TextWindow::enterText() {
    state_.inputValid = 1;
    showTextWindow();
    ui_.console.moveCursor(TypingRow, TypingColumn);
    ui_.messages.saveCursor();
    std::string typed;

    // Stores the work line and redraws the window; false when entry ends
    // here. Otherwise the typing line is cleared and shows what was
    // carried over by a wrap.
    auto addLine = [&](bool endOfText) {
        appendLine(marsgram_, state_, ui_.messages);
        showTextWindow();
        if (!succeeded(state_) || endOfText) return false;
        ui_.console.moveCursor(state_.savedCursorRow, state_.savedCursorColumn);
        ui_.console.writeBlanks(LastTypingColumn - state_.savedCursorColumn + 1);
        ui_.console.moveCursor(state_.savedCursorRow, state_.savedCursorColumn);
        ui_.console.write(typed);
        return true;
    };

    for (;;) {
        Key key = ui_.console.waitForKey();
        bool endOfText = false;
        if (key == keys::ascii(keys::Escape)) {
            state_.escapePressed = 1;
            return;
        }
        if (key == keys::ascii(keys::Enter) || key == keys::ascii(keys::CtrlZ)) {
            endOfText = key.code == keys::CtrlZ;
            marsgram_.workLine() = typed;
            typed.clear();
            if (endOfText && marsgram_.workLine().empty()) return;
        } else if (key == keys::ascii(keys::Backspace)) {
            if (!typed.empty()) {
                typed.pop_back();
                ui_.console.rubOut();
            }
            continue;
        } else {
            char c = upperCaseEntry(key);
            if (c == 0) continue;
            typed += c;
            ui_.console.write(std::string(1, c));
            if (static_cast<int>(typed.size()) <= TextLineLength) continue;
            if (!breakAtLastBlank(typed, marsgram_.workLine())) {
                state_.inputValid = 0;
                ui_.messages.warn(WordTooLong);
                return;
            }
        }
        if (!addLine(endOfText)) return;
    }
}

} // namespace brevane
