#pragma once
#include <filesystem>
#include <string>

#include "saved/saved_marsgrams.h"
#include "support/headless_ui.h"
#include "support/program_run.h"
#include "support/seen_screens.h"
#include "support/temp_directory.h"

namespace brevane::testing {

// A MARSgram with every stored field set and a comma in its text.
inline Marsgram sampleMarsgram() {
    Marsgram m;
    m.dateTimeGroup = "221430Z DEC 26";
    m.timeOfReceipt = "1430 22 DEC 26 PST";
    m.sender = "SGT JOHN DOE";
    m.placeOfOrigin = "FORT LEONARD WOOD";
    m.placeOfOrigin2 = "MISSOURI";
    m.stationOfOrigin = "NNN0ABC BOSTON";
    m.addresseeName = "MARY DOE";
    m.addressLine1 = "12 ELM ST";
    m.addressLine2 = "APT 3";
    m.city = "SPRINGFIELD";
    m.zip = "12345-6789";
    m.phone = "(619) 555-1234";
    m.line(1) = "HELLO MOM, ALL IS WELL";
    m.line(2) = "LOVE, JOHN";
    return m;
}

// The saved-MARSgram operations on the headless screen, working in a
// temporary directory.
struct SavedFixture : HeadlessUi {
    explicit SavedFixture(const std::string& savedPath = "") {
        config.savedPath = savedPath;
        config.messageDelay = 1;
    }

    TempDirectory directory;
    std::filesystem::path dataDirectory = directory.path();
    Marsgram marsgram = sampleMarsgram();
    StationLog log{dataDirectory, config, headless, ui.messages};
    SavedMarsgrams saved{ui, state, config, marsgram, dataDirectory, log};

    bool exists(const std::string& name) const {
        return std::filesystem::exists(directory.path() / name);
    }
    // The last screen shown at a wait for a key that held the text.
    const ScreenImage* lastWaitWith(const std::string& text) const {
        return lastScreenWith(headless.screensAtKeyWaits(), text);
    }
    // The first such screen.
    const ScreenImage* firstWaitWith(const std::string& text) const {
        return firstScreenWith(headless.screensAtKeyWaits(), text);
    }
};

} // namespace brevane::testing
