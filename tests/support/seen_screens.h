#pragma once
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "screen_grid.h"

namespace brevane::testing {

// True when a screen shown at a display pause (a warning, a timed
// message) held the text.
inline bool shownAtPause(const HeadlessPlatform& platform, std::string_view text) {
    return firstScreenWith(platform.screensAtPauses(), text) != nullptr;
}

// True when the operator saw the text, at a display pause or at a wait for
// a key.
inline bool shownToOperator(const HeadlessPlatform& platform, std::string_view text) {
    return shownAtPause(platform, text) ||
           firstScreenWith(platform.screensAtKeyWaits(), text) != nullptr;
}

} // namespace brevane::testing
