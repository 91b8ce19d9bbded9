#include "message_windows.h"

#include <algorithm>
#include <utility>

#include "text/text_positions.h"

namespace brevane {

namespace {
// "<CR> to continue " starts in this column, two rows under its window.
constexpr int PromptColumn = 32;
constexpr double MiddleC = 261.63, A2 = 220.0, D3 = 293.66;
// Seconds in a quarter note at 180 to the minute, about 0.333.
constexpr double Quarter = 60.0 / 180.0;

// Splits the length into seven eighths and a remaining eighth, so a quarter note of 0.333 s
// becomes about 0.292 s and 0.042 s.
Note sounding(double frequency, double length) {
    return Note{frequency, length * 7.0 / 8.0, length / 8.0};
}

// Keeps loops over windowLines within elements 1 to 7; a negative count is treated as no lines.
int lineCount(const SharedState& state) {
    return std::clamp(state.windowLineCount, 0, 7);
}
} // namespace

std::vector<Note> warningTune() {
    return {sounding(MiddleC, Quarter), sounding(MiddleC, Quarter),     sounding(A2, Quarter),
            sounding(D3, Quarter),      sounding(MiddleC, 2 * Quarter), sounding(A2, 2 * Quarter)};
}

void MessageWindows::usePromptArea() {
    console_.setColour(config_.promptColor, 0);
    state_.areaTop = 13;
    state_.areaBottom = 24;
    console_.moveCursor(13, 1);
    console_.showCursor();
}

void MessageWindows::useTextArea() {
    console_.setColour(config_.textColor, 0);
    state_.areaTop = 1;
    state_.areaBottom = 12;
    console_.moveCursor(2, 1);
}

// Works on the area chosen last, and leaves the cursor showing at its top left even if it was
// hidden before.
void MessageWindows::clearArea() {
    console_.hideCursor();
    for (int row = state_.areaTop; row <= state_.areaBottom; ++row) {
        console_.moveCursor(row, 1);
        console_.writeBlanks(80);
    }
    console_.moveCursor(state_.areaTop, 1);
    console_.showCursor();
}

void MessageWindows::saveCursor() {
    state_.savedCursorRow = console_.cursorRow();
    state_.savedCursorColumn = console_.cursorColumn();
}

WindowGeometry MessageWindows::sizeWindowToLines() const {
    std::size_t longest = state_.menuTitle.size();
    for (int i = 1; i <= lineCount(state_); ++i)
        longest = std::max(longest, state_.windowLines[static_cast<std::size_t>(i)].size());
    WindowGeometry g;
    g.width = 4 + static_cast<int>(std::min<std::size_t>(longest, 10000));
    g.left = static_cast<int>(text::roundHalfEven(40.0 - g.width / 2.0));
    g.height = lineCount(state_) + 2;
    g.centredTop = static_cast<int>(text::roundHalfEven(
        state_.areaTop + (state_.areaBottom - state_.areaTop) / 2.0 - g.height / 2.0));
    return g;
}

void MessageWindows::showWarning() {
    showWarningWith("");
}

// The warning of windowLines element 0, and under it a second line that
// says why when one is given.
void MessageWindows::showWarningWith(const std::string& reason) {
    state_.windowLineCount = 1;
    std::swap(state_.windowLines[0], state_.windowLines[1]);
    const OpenWindow warning = openWarningWindow(reason);
    std::swap(state_.windowLines[0], state_.windowLines[1]);
    speaker_.playTune(warningTune());
    console_.pause(displayPause(config_));
}

OpenWindow MessageWindows::openWarningWindow(const std::string& reason) {
    WindowGeometry g = sizeWindowToLines();
    if (!reason.empty() && 4 + static_cast<int>(reason.size()) > g.width) {
        g.width = 4 + static_cast<int>(std::min<std::size_t>(reason.size(), 76));
        g.left = static_cast<int>(text::roundHalfEven(40.0 - g.width / 2.0));
    }
    if (g.left > 6) g.left -= 5;
    OpenWindow warning = windows_.openWindow({.top = state_.areaTop + 1,
                                              .left = g.left,
                                              .height = reason.empty() ? 3 : 4,
                                              .width = g.width,
                                              .attribute = config_.warningWindowColor,
                                              .frameStyle = 3,
                                              .shadowStyle = 2});
    windows_.putWindowTitle(1, "[ Warning! ]");
    windows_.printCentredInWindow(1, state_.windowLines[1]);
    if (!reason.empty()) windows_.printCentredInWindow(2, reason);
    return warning;
}

OpenWindow MessageWindows::openWarning(const std::string& message, const std::string& reason) {
    state_.windowLineCount = 1;
    state_.windowLines[1] = message;
    OpenWindow warning = openWarningWindow(reason);
    speaker_.playTune(warningTune());
    return warning;
}

void MessageWindows::warn(const std::string& message) {
    state_.windowLines[0] = message;
    showWarning();
}

void MessageWindows::warn(const std::string& message, const std::string& reason) {
    state_.windowLines[0] = message;
    showWarningWith(reason);
}

OpenWindow MessageWindows::openInformationWindow(const WindowGeometry& g, int growFlag) {
    return windows_.openWindow({.top = g.centredTop,
                                .left = g.left,
                                .height = g.height,
                                .width = g.width,
                                .attribute = config_.infoWindowColor,
                                .shadowStyle = 2,
                                .growFlag = growFlag});
}

OpenWindow MessageWindows::showAndWaitForReturn() {
    usePromptArea();
    clearArea();
    const WindowGeometry g = sizeWindowToLines();
    OpenWindow window = openInformationWindow(g, 1);
    for (int i = 1; i <= lineCount(state_); ++i)
        windows_.printInWindow(i, 2, state_.windowLines[static_cast<std::size_t>(i)]);
    // Leaves the shadow row and one blank row between. One line gives top 17 and height 3, so the
    // prompt is on row 22; seven lines put it on row 25, below areaBottom, where clearArea would
    // not reach it.
    const int promptRow = g.centredTop + g.height + 2;
    const std::string prompt = "<CR> to continue ";
    console_.moveCursor(promptRow, PromptColumn);
    console_.showCursor();
    console_.write(prompt);
    if (console_.waitForKey() == keys::ascii(keys::Escape)) state_.escapePressed = 1;
    // Answered: left standing, the prompt would invite another Enter under
    // the menu or warning that comes next.
    console_.moveCursor(promptRow, PromptColumn);
    console_.writeBlanks(static_cast<int>(prompt.size()));
    return window;
}

OpenWindow MessageWindows::openOneLineWindow() {
    state_.windowLineCount = 1;
    OpenWindow window = openInformationWindow(sizeWindowToLines(), 0);
    windows_.printCentredInWindow(1, state_.windowLines[1]);
    return window;
}

void MessageWindows::showInformation() {
    OpenWindow window = openOneLineWindow();
    console_.pause(displayPause(config_));
    // The window must close before the area is cleared: closing afterwards would put the covered
    // cells back on the cleared rows.
    window.close();
    clearArea();
}

OpenWindow MessageWindows::showWhileBusy() {
    state_.windowLineCount = std::clamp(state_.windowLineCount, 1, 2);
    OpenWindow window = openInformationWindow(sizeWindowToLines(), 0);
    for (int i = 1; i <= state_.windowLineCount; ++i)
        windows_.printCentredInWindow(i, state_.windowLines[static_cast<std::size_t>(i)]);
    console_.hideCursor();
    console_.present();
    return window;
}

} // namespace brevane
