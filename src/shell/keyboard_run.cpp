#include "keyboard_run.h"

#include <array>

#include "field_formats.h"
#include "message/date_time_group.h"
#include "message/message_info.h"
#include "nmat_one_text.h"
#include "text/text_positions.h"
#include "traffic/location_expansion.h"

namespace brevane {

namespace {
constexpr int NmatOneKind = 2;
constexpr int FileKind = 3;
constexpr int ManualTorMode = 3;
} // namespace

bool KeyboardRun::ask(const std::string& question, int maximumLength) {
    state_.windowLines[1] = question;
    ui_.input.askText(maximumLength);
    return !escaped();
}

void KeyboardRun::clearPromptArea() {
    ui_.messages.usePromptArea();
    ui_.messages.clearArea();
}

void KeyboardRun::redraw() {
    if (!reviewing()) showMessageInfo(m_, state_, ui_);
}

bool KeyboardRun::runSteps(std::initializer_list<Step> steps) {
    for (Step step : steps) {
        (this->*step)();
        if (escaped()) return false;
    }
    return true;
}

void KeyboardRun::run() {
    // An NMAT ONE MARSgram comes from the depot: no place or station is asked.
    bool header =
        state_.marsgramKind == NmatOneKind
            ? runSteps({&KeyboardRun::stepTor, &KeyboardRun::stepDtg, &KeyboardRun::stepSender})
            : runSteps({&KeyboardRun::stepTor, &KeyboardRun::stepDtg, &KeyboardRun::stepSender,
                        &KeyboardRun::stepLocation, &KeyboardRun::stepSuffix});
    if (!header || !runSteps({&KeyboardRun::stepAddeeName, &KeyboardRun::stepAddress1,
                              &KeyboardRun::stepAddress2, &KeyboardRun::stepCity,
                              &KeyboardRun::stepZip, &KeyboardRun::stepPhone}))
        return;
    // The kind as it stands now: F1 or F2 may have changed it at the phone.
    if (state_.marsgramKind == NmatOneKind) {
        m_.stationOfOrigin = NmatOneStation;
        m_.placeOfOrigin = NmatOnePlace;
        m_.placeOfOrigin2 = NmatOnePlace2;
        if (!runSteps({&KeyboardRun::stepSsn, &KeyboardRun::stepPlatoon, &KeyboardRun::stepCompany,
                       &KeyboardRun::stepOrdinal, &KeyboardRun::stepZipSuffix}))
            return;
    }
    stepText();
}

void KeyboardRun::stepTor() {
    for (;;) {
        functionKeys_.disarm();
        int mode = reviewing() ? ManualTorMode : config_.torMode;
        std::string tor = tor_.computeTimeOfReceipt(mode);
        // Esc leaves the time of receipt the record already holds.
        if (escaped()) return;
        m_.timeOfReceipt = tor;
        if (state_.inputValid == 1) break;
    }
    clearPromptArea();
}

void KeyboardRun::stepDtg() {
    for (;;) {
        if (!ask("Enter DATE-TIME GROUP in the format DDTTTTZ MMM YY", 14)) return;
        std::string answer = state_.inputLine;
        checkDateTimeGroup(answer, state_, ui_.messages);
        m_.dateTimeGroup = answer;
        bool rejected = state_.inputValid != 1;
        state_.inputValid = 1;
        if (!(reviewing() && rejected)) break;
    }
    clearPromptArea();
    redraw();
}

void KeyboardRun::stepSender() {
    if (!ask("Enter name of SENDER", 30)) return;
    if (!state_.inputLine.empty()) m_.sender = state_.inputLine;
    if (state_.marsgramKind == NmatOneKind) m_.sender = asRecruit(m_.sender);
    redraw();
}

void KeyboardRun::stepLocation() {
    if (reviewing()) m_.placeOfOrigin2.clear();
    if (!ask("Enter LOCATION OF ORIGIN", 48)) return;
    applyLocation(state_.inputLine);
}

void KeyboardRun::applyLocation(const std::string& answer) {
    if (!answer.empty()) {
        m_.placeOfOrigin = answer;
        m_.placeOfOrigin2.clear();
    }
    if (m_.placeOfOrigin.size() > 18) {
        PlaceLines lines = splitPlace(m_.placeOfOrigin);
        m_.placeOfOrigin = lines.first;
        m_.placeOfOrigin2 = lines.second;
    }
    redraw();
}

void KeyboardRun::stepSuffix() {
    if (!ask("Enter SUFFIX AND LOCATION of Orig. Station (if NAVMARCOR MARS)", 11)) return;
    std::string station = withStationPrefix(state_.inputLine);
    if (!station.empty()) m_.stationOfOrigin = station;
    redraw();
}

void KeyboardRun::stepSimple(const std::string& question, int maximumLength, std::string& field) {
    if (!ask(question, maximumLength)) return;
    if (!state_.inputLine.empty()) field = state_.inputLine;
    redraw();
}

void KeyboardRun::stepAddeeName() {
    stepSimple("Enter ADDEE NAME", 50, m_.addresseeName);
}
void KeyboardRun::stepAddress1() {
    stepSimple("Enter ADDEE ADDRESS Line 1", 50, m_.addressLine1);
}
void KeyboardRun::stepCity() {
    stepSimple("Enter ADDEE CITY", 35, m_.city);
}

// An empty answer keeps the line and goes straight on, without a redraw;
// blanks alone empty it.
void KeyboardRun::stepAddress2() {
    if (!ask("Enter ADDEE ADDRESS Line 2.  Type <Space><CR> to clear.", 50)) return;
    const std::string& answer = state_.inputLine;
    if (answer.empty()) return;
    bool blanksOnly = answer.find_first_not_of(' ') == std::string::npos;
    m_.addressLine2 = blanksOnly ? std::string() : answer;
    redraw();
}

void KeyboardRun::stepZip() {
    if (!ask("Enter ADDEE ZIP", 10)) return;
    std::string zip = formatZip(state_.inputLine);
    if (!zip.empty()) m_.zip = zip;
    redraw();
}

void KeyboardRun::stepPhone() {
    if (!ask("Enter ADDEE PHONE NUMBER", 20)) return;
    std::string phone = formatPhone(state_.inputLine);
    if (!phone.empty()) m_.phone = phone;
    functionKeys_.arm();
    redraw();
}

void KeyboardRun::stepSsn() {
    for (;;) {
        if (!ask("Enter Social Security Number", 11)) return;
        std::size_t length = state_.inputLine.size();
        if (length == 11 || length == 9) break;
        if (reviewing()) continue;
        ui_.messages.warn("Invalid Social Security Number!");
        break;
    }
    m_.ssn = formatSsn(state_.inputLine);
    redraw();
}

void KeyboardRun::stepPlatoon() {
    if (!ask("Enter PLATOON Number", 4)) return;
    if (!state_.inputLine.empty()) m_.platoon = state_.inputLine;
    if (!reviewing()) m_.rtbn = text::left(m_.platoon, 1);
    redraw();
}

void KeyboardRun::stepCompany() {
    if (!ask("Enter COMPANY Letter", 1)) return;
    if (!state_.inputLine.empty()) m_.company = state_.inputLine;
    if (reviewing()) return;
    // The table holds capital letters; a company typed in lower case means
    // the same company.
    char battalion = text::at(m_.rtbn, 1);
    char company = text::at(text::upper(m_.company), 1);
    std::string_view suffix = zipPlusFourSuffix(battalion, company);
    if (!suffix.empty()) m_.zipSuffix = std::string(suffix);
}

void KeyboardRun::stepRtbn() {
    if (!ask("Enter RTBN Number", 3)) return;
    if (!state_.inputLine.empty()) m_.rtbn = state_.inputLine;
    stepOrdinal();
}

void KeyboardRun::stepOrdinal() {
    m_.rtbn = withOrdinalEnding(m_.rtbn);
}

void KeyboardRun::stepZipSuffix() {
    if (reviewing()) {
        if (!ask("Enter last 4 digits of ZIP code", 4)) return;
        if (!state_.inputLine.empty()) m_.zipSuffix = DepotZipPrefix + state_.inputLine;
        return;
    }
    if (m_.zipSuffix.size() == 4) m_.zipSuffix = DepotZipPrefix + m_.zipSuffix;
}

void KeyboardRun::stepText() {
    for (;;) {
        state_.runMode = 0;
        if (state_.marsgramKind == NmatOneKind) break;
        if (state_.marsgramKind == FileKind) {
            finishing_.run();
            return;
        }
        state_.windowLines[1] = "Enter MARSgram text.  Type <CTRL>Z to end.";
        clearPromptArea();
        ui_.messages.showInformation();
        m_.clearText();
        textWindow_.enterText();
        if (escaped()) return;
        if (state_.inputValid == 1) break;
        state_.inputValid = 1;
    }
    reviewLoop();
}

void KeyboardRun::expandLocationItem() {
    expandLocation(m_, state_, ui_.messages);
    if (state_.runMode != 2) return;
    state_.runMode = 1;
    applyLocation(state_.inputLine);
}

void KeyboardRun::runItem(int item) {
    // The step of each item number of the information screen.
    static constexpr std::array<Step, 18> Items{nullptr,
                                                &KeyboardRun::stepDtg,
                                                &KeyboardRun::stepSuffix,
                                                &KeyboardRun::stepSender,
                                                &KeyboardRun::stepLocation,
                                                &KeyboardRun::stepAddeeName,
                                                &KeyboardRun::stepAddress1,
                                                &KeyboardRun::stepTor,
                                                &KeyboardRun::stepAddress2,
                                                &KeyboardRun::stepCity,
                                                &KeyboardRun::stepZip,
                                                &KeyboardRun::stepPhone,
                                                &KeyboardRun::expandLocationItem,
                                                &KeyboardRun::stepSsn,
                                                &KeyboardRun::stepPlatoon,
                                                &KeyboardRun::stepCompany,
                                                &KeyboardRun::stepRtbn,
                                                &KeyboardRun::stepZipSuffix};
    if (item >= 1 && item < static_cast<int>(Items.size()))
        (this->*Items[static_cast<std::size_t>(item)])();
}

void KeyboardRun::reviewLoop() {
    for (;;) {
        showMessageInfo(m_, state_, ui_);
        state_.choiceLimit = state_.marsgramKind == NmatOneKind ? 17 : 12;
        state_.runMode = 1;
        state_.windowLines[1] = "Enter number of item to change, 0 or <CR> if all correct.";
        ui_.messages.clearArea();
        ui_.input.askNumericChoice();
        if (escaped()) return;
        if (state_.choiceNumber == 0) {
            finishing_.run();
            return;
        }
        runItem(state_.choiceNumber);
        if (escaped()) return;
    }
}

} // namespace brevane
