#pragma once
#include "record/marsgram.h"
#include "screen/ui.h"

namespace brevane {

// The text window (rows 1-12) and the typing of a MARSgram text below it,
// with word wrap into lines of at most 70 characters.
class TextWindow {
  public:
    TextWindow(Ui& ui, SharedState& state, const Configuration& config, Marsgram& marsgram)
        : ui_(ui), state_(state), config_(config), marsgram_(marsgram) {}

    void showTextWindow();
    // Appends typed lines to the text; inputValid 0 when the text must be
    // typed again, escapePressed 1 on Esc.
    void enterText();

  private:
    Ui& ui_;
    SharedState& state_;
    const Configuration& config_;
    Marsgram& marsgram_;
};

} // namespace brevane
