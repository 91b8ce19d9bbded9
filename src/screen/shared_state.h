#pragma once
#include <array>
#include <cassert>
#include <initializer_list>
#include <string>

namespace brevane {

// Values of marsgramKind: the main menu entry last chosen, and the kind of
// the MARSgram being worked on.
namespace marsgram_kind {
inline constexpr int None = 0;
inline constexpr int Text = 1;
inline constexpr int NmatOne = 2;
inline constexpr int File = 3;
inline constexpr int Setup = 4;
} // namespace marsgram_kind

// The flags and window texts through which the flows report to each other.
// One instance lives in the program object for the whole run.
struct SharedState {
    // Set to 1 by any menu, question or wait on Esc; cleared by the main menu.
    int escapePressed = 0;
    // 1 when the last check or step succeeded, 0 (or 2) when it failed.
    int inputValid = 0;
    // A request or outcome one flow leaves for the next. Its values belong
    // to the flow that reads them, which names them in an enum class of its
    // own and gives the pair one function each to set and to read them.
    // The values overlap (1 is AfterFailedLoad, Reviewing and
    // Resequencing), so only the enum live at a step may be read there:
    //
    //   enum        live                       written by            read by
    //   SetupEntry  from a start-up that could start-up              the setup, which
    //               not load MARSGRAM.DAT to   (AfterFailedLoad)     puts back Menu
    //               the setup it goes to
    //   ReviewMode  through each item of the   review loop, and the  field steps
    //               review, and the finishing  main menu before a
    //               sequence after it          traffic message's
    //                                          review (Reviewing)
    //   EditorMode  from the numbered-text     numbered texts        editor, numbered
    //               expansion's prepared       (Prepared...), the    texts, finishing
    //               deletion through its       editor (Resequencing  sequence
    //               insertion; in the editor   while it re-flows,
    //               while it re-flows          then None)
    //
    // 0 (Menu, FirstPass, None) wherever a flow starts afresh: cleared by
    // the main menu at each pass and after the file submenu, by a keyboard
    // run before its text, by the print menu at its start, and by the
    // finishing sequence after the print menu. The editor entered from the
    // review finds Reviewing and takes it as Resequencing, which it ends as
    // it ends its own.
    int runMode = 0;
    // 1 TEXT, 2 NMAT ONE, 3 from a file, 4 while the setup runs.
    int marsgramKind = 0;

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

// The only readers of the two report flags.
inline bool escaped(const SharedState& state) {
    return state.escapePressed == 1;
}
// inputValid is 1 on success; 0, or 2 for a No answer, otherwise.
inline bool succeeded(const SharedState& state) {
    return state.inputValid == 1;
}

// runMode through the enum class of the flow that reads it. Such an enum
// numbers its values from 0 and names the last through runModeLast beside
// it, so a debug build stops at a read of another flow's value.
template <class Mode> Mode runModeAs(const SharedState& state) {
    assert(state.runMode >= 0 && state.runMode <= static_cast<int>(runModeLast(Mode{})) &&
           "runMode holds a value of another flow's enum");
    return static_cast<Mode>(state.runMode);
}
template <class Mode> void setRunMode(SharedState& state, Mode mode) {
    state.runMode = static_cast<int>(mode);
}
inline void clearRunMode(SharedState& state) {
    state.runMode = 0;
}

// Puts the lines of a menu, question or message into windowLines 1 to n
// and sets windowLineCount to n (at most 7).
inline void setWindowLines(SharedState& state, std::initializer_list<const char*> lines) {
    int n = 0;
    for (const char* line : lines)
        if (n < 7) state.windowLines[static_cast<std::size_t>(++n)] = line;
    state.windowLineCount = n;
}

} // namespace brevane
