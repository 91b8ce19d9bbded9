#pragma once
#include <string>
#include <string_view>

#include "configuration/configuration.h"
#include "platform/headless/headless_platform.h"
#include "screen/ui.h"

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

    std::string row(int r) const { return ui.screen.rowText(r); }
};

// Texts placed at 1-based columns of an 80-character row of blanks.
inline std::string rowWith(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string row(80, ' ');
    for (const auto& [column, text] : parts)
        row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return row;
}

} // namespace brevane
