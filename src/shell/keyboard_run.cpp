#include "keyboard_run.h"

#include "field_formats.h"
#include "message/date_time_group.h"
#include "message/message_info.h"
#include "nmat_one_text.h"
#include "platform/text_positions.h"
#include "traffic/location_expansion.h"

namespace brevane {

namespace {
constexpr int TextKind = 1;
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

void KeyboardRun::run() {
    stepTor();
    if (escaped()) return;
    stepDtg();
    if (escaped()) return;
    stepSender();
    if (escaped()) return;
    if (state_.marsgramKind != NmatOneKind) {
        stepLocation();
        if (escaped()) return;
        stepSuffix();
        if (escaped()) return;
    }
    stepSimple("Enter ADDEE NAME", 50, m_.addresseeName);
    if (escaped()) return;
    stepSimple("Enter ADDEE ADDRESS Line 1", 50, m_.addressLine1);
    if (escaped()) return;
    if (stepAddress2()) redraw();
    if (escaped()) return;
    stepSimple("Enter ADDEE CITY", 35, m_.city);
    if (escaped()) return;
    stepZip();
    if (escaped()) return;
    stepPhone();
    if (escaped()) return;
    if (state_.marsgramKind == NmatOneKind) {
        m_.stationOfOrigin = NmatOneStation;
        m_.placeOfOrigin = NmatOnePlace;
        m_.placeOfOrigin2 = NmatOnePlace2;
        runNmatOneFields();
        if (escaped()) return;
    }
    stepText();
}

void KeyboardRun::runNmatOneFields() {
    stepSsn();
    if (escaped()) return;
    stepPlatoon();
    if (escaped()) return;
    stepCompany();
    if (escaped()) return;
    stepOrdinal();
    stepZipSuffix();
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

bool KeyboardRun::stepAddress2() {
    if (!ask("Enter ADDEE ADDRESS Line 2.  Type <Space><CR> to clear.", 50)) return false;
    const std::string& answer = state_.inputLine;
    if (answer.empty()) return false;
    bool blanksOnly = answer.find_first_not_of(' ') == std::string::npos;
    m_.addressLine2 = blanksOnly ? std::string() : answer;
    return true;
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
    switch (item) {
    case 1:
        stepDtg();
        break;
    case 2:
        stepSuffix();
        break;
    case 3:
        stepSender();
        break;
    case 4:
        stepLocation();
        break;
    case 5:
        stepSimple("Enter ADDEE NAME", 50, m_.addresseeName);
        break;
    case 6:
        stepSimple("Enter ADDEE ADDRESS Line 1", 50, m_.addressLine1);
        break;
    case 7:
        stepTor();
        break;
    case 8:
        stepAddress2();
        break;
    case 9:
        stepSimple("Enter ADDEE CITY", 35, m_.city);
        break;
    case 10:
        stepZip();
        break;
    case 11:
        stepPhone();
        break;
    case 12:
        expandLocationItem();
        break;
    case 13:
        stepSsn();
        break;
    case 14:
        stepPlatoon();
        break;
    case 15:
        stepCompany();
        break;
    case 16:
        stepRtbn();
        break;
    case 17:
        stepZipSuffix();
        break;
    default:
        break;
    }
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
