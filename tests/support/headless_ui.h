#pragma once
#include <string>
#include <string_view>

#include "configuration/configuration.h"
#include "platform/headless/headless_platform.h"
#include "screen/ui.h"
#include "screen_grid.h"

namespace brevane {

// One program's screen layer on the headless platform.
struct HeadlessUi {
    explicit HeadlessUi(const Configuration& configuration = Configuration{})
        : config(configuration) {}

    HeadlessPlatform headless;
    Platform platform = headless.platform();
    SharedState state;
    Configuration config;
    Ui ui{platform, state, config};

    // Types the script and runs the step; true when the step was still
    // waiting for a key when the script ran out.
    template <class Step> bool run(std::string_view script, Step step) {
        headless.type(script);
        try {
            step();
        } catch (const ScriptEnded&) {
            return true;
        }
        return false;
    }

    // The screen as the cell model holds it now, read through the 1-based
    // grid readers.
    const ScreenImage& image() const { return ui.screen.image(); }
    std::string row(int r) const { return textRow(image(), r); }
    std::string text(int r, int c, int count) const { return textAt(image(), r, c, count); }
    int attribute(int r, int c) const { return attributeAt(image(), r, c); }
    int character(int r, int c) const { return characterAt(image(), r, c); }

    // What the operator saw at the last key wait and at the last pause.
    const ScreenImage& atLastWait() const { return headless.screensAtKeyWaits().back(); }
    const ScreenImage& atLastPause() const { return headless.screensAtPauses().back(); }
};

} // namespace brevane
