#pragma once
#include <string>

namespace brevane::testing {

// Keys that take a first start (no MARSGRAM.DAT) through the whole main
// setup: every question kept, the time zone PST (the only step an empty
// answer cannot pass), and Y to the summary. The main menu follows.
inline std::string keptSetupKeys() {
    std::string keys;
    for (int question = 1; question <= 8; ++question)
        keys += "<Enter>";
    keys += "PST<Enter>"; // time zone
    keys += "<Enter>";    // time of receipt
    keys += "<Enter>";    // path
    for (int line = 1; line <= 4; ++line)
        keys += "<Enter>";
    keys += "<Enter>"; // colour screen
    keys += "<Enter>"; // delay
    return keys + "Y<Enter>";
}

} // namespace brevane::testing
