#pragma once
#include <string>
#include <string_view>

#include "message/marsgram.h"
#include "platform/headless/headless_platform.h"
#include "screen/ui.h"
#include "setup/configuration.h"

namespace brevane {

// One program's screen layer on the headless platform, with the record it
// works on. run() types a script and calls the step; it reports whether
// the step was still waiting for a key when the script ran out.
struct MessageFixture {
    HeadlessPlatform headless;
    Platform platform = headless.platform();
    SharedState state;
    Configuration config;
    Ui ui{platform, state, config};
    Marsgram marsgram;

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
    // Row r as it stood at the program's n-th wait for a key (0 = first).
    std::string rowAtWait(std::size_t n, int r) const {
        std::string text;
        for (const Cell& cell :
             headless.screensAtKeyWaits().at(n).cells.at(static_cast<std::size_t>(r - 1)))
            text += static_cast<char>(cell.character);
        return text;
    }
    std::string rowAtLastWait(int r) const {
        return rowAtWait(headless.screensAtKeyWaits().size() - 1, r);
    }
    int warnings() const { return static_cast<int>(headless.tunes().size()); }
};

// A text placed at 1-based columns of an 80-character row of blanks.
inline std::string rowWith(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string row(80, ' ');
    for (const auto& [column, text] : parts)
        row.replace(column - 1, text.size(), text);
    return row;
}

} // namespace brevane
