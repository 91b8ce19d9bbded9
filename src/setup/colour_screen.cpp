/*
 * Runs a key loop over seven numbered options, two text colours and five window colours, and
 * changes the selected one with left and right. Text colours are changed in config_ at once; a
 * window colour is changed in drafts_ and copied to config_ by leaveOption, and only if its sample
 * was opened. selectedOption_ ties the methods together: marker row, table entry and draft all
 * follow from it.
 */
#include "colour_screen.h"

#include "setup_rules.h"

namespace brevane {

namespace {
constexpr int OptionCount = 7;
constexpr int FirstWindowOption = 3;
constexpr int LabelColumn = 30;
constexpr int MarkerColumn = 28;

struct ColourOption {
    const char* label;
    int Configuration::*colour;
};

// Options are numbered from 1 in this order; the two text colours must stay ahead of the window
// colours, whose order is also that of DraftWindowColours.
constexpr auto ColourOptions = std::to_array<ColourOption>({
    {"Prompt Color", &Configuration::promptColor},
    {"Text Color", &Configuration::textColor},
    {"Warning Windows", &Configuration::warningWindowColor},
    {"Menus", &Configuration::menuWindowColor},
    {"Alphanumeric Questions Windows", &Configuration::alphaQuestionWindowColor},
    {"Numeric Questions Window", &Configuration::numericQuestionWindowColor},
    {"Informational Windows", &Configuration::infoWindowColor},
});
static_assert(ColourOptions.size() == OptionCount);

const ColourOption& option(int n) {
    return ColourOptions.at(static_cast<std::size_t>(n - 1));
}

int optionRow(int n) {
    return 8 + n;
}

bool isWindowOption(int n) {
    return n >= FirstWindowOption;
}

int& draftOf(DraftWindowColours& drafts, int n) {
    // Option 3 is draft 0 and option 7 is draft 4; at() throws for options 1 and 2.
    return drafts.at(static_cast<std::size_t>(n - FirstWindowOption));
}
} // namespace

DraftWindowColours windowColoursOf(const Configuration& config) {
    DraftWindowColours drafts{};
    for (int n = FirstWindowOption; n <= OptionCount; ++n)
        drafts.at(static_cast<std::size_t>(n - FirstWindowOption)) = config.*option(n).colour;
    return drafts;
}

void ColourScreen::run() {
    console_.clearScreen();
    selectedOption_ = 1;
    printMarker("*");
    drawLabels();
    console_.hideCursor();
    for (;;) {
        Key key = console_.waitForKey();
        if (key == keys::ascii(keys::Enter)) {
            leaveOption();
            return;
        }
        if (key == keys::extended(keys::ScanUp) || key == keys::extended(keys::ScanDown)) {
            // Must run before selectedOption_ changes, since it stores the draft and wipes the
            // marker of the option being left.
            leaveOption();
            int moved = selectedOption_ + (key.scan == keys::ScanUp ? -1 : 1);
            // Wraps at both ends: up from 1 gives 0 and so 7, down from 7 gives 8 and so 1.
            selectedOption_ = moved < 1 ? OptionCount : moved > OptionCount ? 1 : moved;
            printMarker("*");
        } else if (key == keys::extended(keys::ScanLeft)) {
            step(-1);
        } else if (key == keys::extended(keys::ScanRight)) {
            step(+1);
        }
    }
}

// The prompt and text colours are shown in themselves; the window
// colours' labels stay light grey, their samples show them.
void ColourScreen::drawLabels() {
    for (int n = 1; n <= OptionCount; ++n) {
        console_.setColour(isWindowOption(n) ? 7 : config_.*option(n).colour, 0);
        console_.moveCursor(optionRow(n), LabelColumn);
        console_.write(option(n).label);
    }
    console_.setColour(7, 0);
    console_.moveCursor(22, 3);
    console_.write("Use up/down cursor to select option, left/right cursor to set colors.");
    console_.moveCursor(23, 25);
    console_.write("<Enter> when finished.");
}

void ColourScreen::printMarker(const char* marker) {
    console_.setColour(7, 0);
    console_.moveCursor(optionRow(selectedOption_), MarkerColumn);
    console_.write(marker);
}

void ColourScreen::leaveOption() {
    // No sample means no draft was changed since the option was picked, so there is nothing to
    // store.
    if (sample_) {
        sample_.reset();
        config_.*option(selectedOption_).colour = draftOf(drafts_, selectedOption_);
    }
    printMarker(" ");
}

// The first step on a window colour only shows the sample; the next ones
// change the colour the sample shows.
void ColourScreen::step(int by) {
    if (!isWindowOption(selectedOption_)) {
        int& colour = config_.*option(selectedOption_).colour;
        colour = steppedColour(colour, by, HighestForegroundColour);
        drawLabels();
        return;
    }
    if (sample_) {
        // The old sample goes first: openSample evaluates openWindow before emplace would destroy
        // the old one, so the new window would be opened while the old was still held.
        sample_.reset();
        int& draft = draftOf(drafts_, selectedOption_);
        draft = steppedColour(draft, by, HighestWindowColour);
    }
    openSample();
}

void ColourScreen::openSample() {
    const char* label = option(selectedOption_).label;
    sample_.emplace(
        windows_.openWindow(sampleWindowSpec(label, draftOf(drafts_, selectedOption_))));
    windows_.printCentredInWindow(1, label);
}

} // namespace brevane
