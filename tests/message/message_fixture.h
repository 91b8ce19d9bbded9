#pragma once
#include <string>
#include <string_view>

#include "record/marsgram.h"
#include "support/headless_ui.h"

namespace brevane {

// The screen layer on the headless platform, with the record it works on.
struct MessageFixture : HeadlessUi {
    Marsgram marsgram;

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

} // namespace brevane
