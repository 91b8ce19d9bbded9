#pragma once
#include <array>
#include <string>

namespace brevane {

// The flags and window texts through which the flows report to each other.
// One instance lives in the program object for the whole run.
struct SharedState {
    // Set to 1 by any menu, question or wait on Esc; cleared by the main menu.
    int escapePressed = 0;
    // 1 when the last check or step succeeded, 0 (or 2) when it failed.
    int inputValid = 0;
    // Stage and request code of the finishing sequence.
    int runMode = 0;
    // 1 TEXT, 2 NMAT ONE, 3 from a file, 4 while the setup runs.
    int marsgramKind = 0;
    // Item last chosen in the file submenu (0: none yet).
    int fileMenuChoice = 0;

    // Window texts: element 0 a warning's message, 1..windowLineCount the lines.
    std::array<std::string, 8> windowLines{};
    int windowLineCount = 0;
    std::string menuTitle;

    // Answers.
    int menuChoice = 0;
    int choiceNumber = 0;
    int choiceLimit = 0;
    int yesNoAnswer = 0;
    std::string inputLine;

    // Cursor position kept by saveCursor.
    int savedCursorRow = 1;
    int savedCursorColumn = 1;

    // The current screen area: the whole screen at start, then the text
    // area (rows 1-12) or the prompt area (rows 13-24).
    int areaTop = 1;
    int areaBottom = 24;

    // Name of the file last opened, for the file error report.
    std::string currentFileName;
};

} // namespace brevane
