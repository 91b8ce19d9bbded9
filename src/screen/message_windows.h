#pragma once
#include <vector>

#include "configuration/configuration.h"
#include "console.h"
#include "platform/interfaces.h"
#include "shared_state.h"
#include "window_stack.h"

namespace brevane {

struct WindowGeometry {
    int width = 0;
    int left = 0;
    int height = 0;
    int centredTop = 0;
};

// The longest message a warning window shows whole: its frame and margins
// take four columns and its shadow two more, within the 80 of the screen.
inline constexpr std::size_t LongestWarning = 74;

// The warning tune: "MB T180 O3 L4 C C O2 A O3 D L2 C L2 O2 A", each note
// sounding for seven eighths of its length.
std::vector<Note> warningTune();

// The two screen areas (text rows 1-12, prompt rows 13-24) and the
// standard warning, informational and "<CR> to continue" windows.
class MessageWindows {
  public:
    MessageWindows(Console& console, WindowStack& windows, SharedState& state,
                   const Configuration& config, Speaker& speaker)
        : console_(console), windows_(windows), state_(state), config_(config), speaker_(speaker) {}

    void usePromptArea();
    void useTextArea();
    void clearArea();
    void saveCursor();
    WindowGeometry sizeWindowToLines() const;

    void showWarning();
    // The lines in an information window and "<CR> to continue " under
    // it, until a key; escapePressed 1 on Esc. The window stays open for as
    // long as the caller keeps the handle.
    [[nodiscard]] OpenWindow showAndWaitForReturn();
    void showInformation();
    // Opens an information window with windowLines element 1 (and 2 when
    // windowLineCount is 2, each centred) and shows the screen at once, for a step that may keep
    // the operator waiting; the window stays open for as long as the caller keeps the handle.
    [[nodiscard]] OpenWindow showWhileBusy();
    // Puts the text into windowLines element 0 and shows the warning.
    void warn(const std::string& message);
    // The same, with a second line under the message that says why (none
    // when the reason is empty).
    void warn(const std::string& message, const std::string& reason);

    // The warning window of message and reason, with its tune, left open
    // for as long as the caller keeps the handle: a warning that stays
    // while the operator answers the question under it.
    [[nodiscard]] OpenWindow openWarning(const std::string& message, const std::string& reason);

  private:
    void showWarningWith(const std::string& reason);
    // The warning window of windowLines element 1 and the reason.
    OpenWindow openWarningWindow(const std::string& reason);
    // An information window of the size and place sizeWindowToLines gave.
    OpenWindow openInformationWindow(const WindowGeometry& g, int growFlag);
    // windowLines element 1 centred in an information window.
    OpenWindow openOneLineWindow();

    Console& console_;
    WindowStack& windows_;
    SharedState& state_;
    const Configuration& config_;
    Speaker& speaker_;
};

} // namespace brevane
