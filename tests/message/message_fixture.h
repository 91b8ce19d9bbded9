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
        return textRow(headless.screensAtKeyWaits().at(n), r);
    }
    std::string rowAtLastWait(int r) const {
        return rowAtWait(headless.screensAtKeyWaits().size() - 1, r);
    }
    int warnings() const { return static_cast<int>(headless.tunes().size()); }
};

} // namespace brevane
