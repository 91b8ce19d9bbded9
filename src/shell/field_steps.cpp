/*
 * Asks for the fields of a MARSgram one at a time and stores each answer in the record the steps
 * share. A typical step calls ask(), which leaves the answer in state_.inputLine, then formats it,
 * stores it and redraws; an empty answer mostly keeps the old value. The first pass chains steps
 * through runSteps(), while the review loop picks one through runItem(), and reviewing(state_)
 * selects where the two behave differently. Steps return nothing, so Esc and rejected input travel
 * through state_.
 */
#include "field_steps.h"

#include <array>

#include "message/date_time_group.h"
#include "message/message_info.h"
#include "record/field_formats.h"
#include "record/nmat_one_text.h"
#include "text/text_positions.h"
#include "traffic/location_expansion.h"

namespace brevane {

namespace {
// The time of receipt is typed by the operator when it is reviewed.
constexpr int ManualTorMode = 3;
} // namespace

bool FieldSteps::ask(const std::string& question, int maximumLength) {
    state_.windowLines[1] = question;
    ui_.input.askText(maximumLength);
    return !escaped(state_);
}

void FieldSteps::clearPromptArea() {
    ui_.messages.usePromptArea();
    ui_.messages.clearArea();
}

void FieldSteps::redraw() {
    // During review the step leaves the information screen alone.
    if (!reviewing(state_)) showMessageInfo(m_, state_, ui_);
}

bool FieldSteps::runSteps(std::initializer_list<Step> steps) {
    for (Step step : steps) {
        (this->*step)();
        // The flag is tested after each step, so what earlier steps stored stays in the record.
        if (escaped(state_)) return false;
    }
    return true;
}

void FieldSteps::stepTor() {
    for (;;) {
        // F1 and F2 are dead from here until stepPhone arms them again.
        functionKeys_.disarm();
        int mode = reviewing(state_) ? ManualTorMode : config_.torMode;
        std::string tor = tor_.computeTimeOfReceipt(mode);
        // Esc leaves the time of receipt the record already holds.
        if (escaped(state_)) return;
        m_.timeOfReceipt = tor;
        if (succeeded(state_)) break;
    }
    clearPromptArea();
}

void FieldSteps::stepDtg() {
    for (;;) {
        if (!ask("Enter DATE-TIME GROUP in the format DDTTTTZ MMM YY", 14)) return;
        std::string answer = state_.inputLine;
        checkDateTimeGroup(answer, state_, ui_.messages);
        m_.dateTimeGroup = answer;
        bool rejected = !succeeded(state_);
        // The flag is set back to valid only after the verdict was taken, so a rejection cannot
        // spill over into later steps. The first pass keeps a rejected group and moves on; review
        // asks again until one passes or Esc is pressed.
        state_.inputValid = 1;
        if (!(reviewing(state_) && rejected)) break;
    }
    clearPromptArea();
    redraw();
}

void FieldSteps::stepSender() {
    if (!ask("Enter name of SENDER", 30)) return;
    if (!state_.inputLine.empty()) m_.sender = state_.inputLine;
    // Applied after an empty answer too; a name that already begins with PVT is left alone, so
    // repeating the step does not double the prefix.
    if (state_.marsgramKind == marsgram_kind::NmatOne) m_.sender = asRecruit(m_.sender);
    redraw();
}

void FieldSteps::stepLocation() {
    if (reviewing(state_)) m_.placeOfOrigin2.clear();
    if (!ask("Enter LOCATION OF ORIGIN", 48)) return;
    applyLocation(state_.inputLine);
}

void FieldSteps::applyLocation(const std::string& answer) {
    if (!answer.empty()) {
        m_.placeOfOrigin = answer;
        // The old second line belongs to the old place and must not survive beside a new one.
        m_.placeOfOrigin2.clear();
    }
    splitPlaceOfOrigin(m_);
    redraw();
}

void FieldSteps::stepSuffix() {
    if (!ask("Enter SUFFIX AND LOCATION of Orig. Station (if NAVMARCOR MARS)", 11)) return;
    // "ABC OHIO", with a blank as its fourth character, becomes "NNN0ABC OHIO".
    std::string station = withStationPrefix(state_.inputLine);
    if (!station.empty()) m_.stationOfOrigin = station;
    redraw();
}

void FieldSteps::stepSimple(const std::string& question, int maximumLength, std::string& field) {
    if (!ask(question, maximumLength)) return;
    if (!state_.inputLine.empty()) field = state_.inputLine;
    redraw();
}

void FieldSteps::stepAddeeName() {
    stepSimple("Enter ADDEE NAME", 50, m_.addresseeName);
}
void FieldSteps::stepAddress1() {
    stepSimple("Enter ADDEE ADDRESS Line 1", 50, m_.addressLine1);
}
void FieldSteps::stepCity() {
    stepSimple("Enter ADDEE CITY", 35, m_.city);
}

// An empty answer keeps the line and goes straight on, without a redraw;
// blanks alone empty it.
void FieldSteps::stepAddress2() {
    if (!ask("Enter ADDEE ADDRESS Line 2.  Type <Space><CR> to clear.", 50)) return;
    const std::string& answer = state_.inputLine;
    // This test must come first: the search below finds no non-blank in an empty string either, so
    // a bare Enter would otherwise wipe the line.
    if (answer.empty()) return;
    bool blanksOnly = answer.find_first_not_of(' ') == std::string::npos;
    m_.addressLine2 = blanksOnly ? std::string() : answer;
    redraw();
}

void FieldSteps::stepZip() {
    if (!ask("Enter ADDEE ZIP", 10)) return;
    // "123456789" becomes "12345-6789"; the limit of 10 leaves room to type the hyphen.
    std::string zip = formatZip(state_.inputLine);
    if (!zip.empty()) m_.zip = zip;
    redraw();
}

void FieldSteps::stepPhone() {
    if (!ask("Enter ADDEE PHONE NUMBER", 20)) return;
    std::string phone = formatPhone(state_.inputLine);
    if (!phone.empty()) m_.phone = phone;
    // Reached after any answer, even an empty one, but not after Esc. From here the kind can
    // change at a wait for a key, so later code has to read it afresh.
    functionKeys_.arm();
    redraw();
}

void FieldSteps::stepSsn() {
    for (;;) {
        if (!ask("Enter Social Security Number", 11)) return;
        std::size_t length = state_.inputLine.size();
        if (length == 11 || length == 9) break;
        // Only the length is checked, and an empty line fails it too. Review repeats the question
        // without a warning, so Esc is the way out; the first pass warns once and stores what was
        // typed.
        if (reviewing(state_)) continue;
        ui_.messages.warn("Invalid Social Security Number!");
        break;
    }
    m_.ssn = formatSsn(state_.inputLine);
    redraw();
}

void FieldSteps::stepPlatoon() {
    if (!ask("Enter PLATOON Number", 4)) return;
    if (!state_.inputLine.empty()) m_.platoon = state_.inputLine;
    // Platoon "2051" gives "2", which stepCompany needs for its table lookup and stepOrdinal later
    // completes. In review this number is an item of its own and is not overwritten.
    if (!reviewing(state_)) m_.rtbn = text::left(m_.platoon, 1);
    redraw();
}

void FieldSteps::stepCompany() {
    if (!ask("Enter COMPANY Letter", 1)) return;
    if (!state_.inputLine.empty()) m_.company = state_.inputLine;
    if (reviewing(state_)) return;
    // The table holds capital letters; a company typed in lower case means
    // the same company.
    char battalion = text::at(m_.rtbn, 1);
    char company = text::at(text::upper(m_.company), 1);
    std::string_view suffix = zipPlusFourSuffix(battalion, company);
    // A battalion and company without an entry leave the suffix as it was.
    if (!suffix.empty()) m_.zipSuffix = std::string(suffix);
}

void FieldSteps::stepRtbn() {
    if (!ask("Enter RTBN Number", 3)) return;
    if (!state_.inputLine.empty()) m_.rtbn = state_.inputLine;
    stepOrdinal();
}

// Asks nothing. It is a separate step so that the first pass can add the ending to the number
// stepPlatoon derived, without the question in stepRtbn.
void FieldSteps::stepOrdinal() {
    m_.rtbn = withOrdinalEnding(m_.rtbn);
}

void FieldSteps::stepZipSuffix() {
    if (reviewing(state_)) {
        if (!ask("Enter last 4 digits of ZIP code", 4)) return;
        if (!state_.inputLine.empty()) m_.zipSuffix = DepotZipPrefix + state_.inputLine;
        return;
    }
    // The first pass asks nothing here: a bare four-character suffix gets the prefix, and any
    // other length, empty included, stays as it is.
    if (m_.zipSuffix.size() == 4) m_.zipSuffix = DepotZipPrefix + m_.zipSuffix;
}

void FieldSteps::expandLocationItem() {
    if (!expandLocation(m_, state_, ui_.messages)) return;
    // The expanded place is read from inputLine, so it is stored and split just like a typed one.
    applyLocation(state_.inputLine);
}

namespace {
// The step of each item number of the information screen; 0 is no item.
constexpr auto Items = std::to_array<FieldSteps::Step>({
    nullptr,
    &FieldSteps::stepDtg,            // 1 Date-Time Group
    &FieldSteps::stepSuffix,         // 2 Station of Origin
    &FieldSteps::stepSender,         // 3 Sender
    &FieldSteps::stepLocation,       // 4 Origin
    &FieldSteps::stepAddeeName,      // 5 Addee
    &FieldSteps::stepAddress1,       // 6 Address
    &FieldSteps::stepTor,            // 7 TOR
    &FieldSteps::stepAddress2,       // 8 Address
    &FieldSteps::stepCity,           // 9 City
    &FieldSteps::stepZip,            // 10 Zip
    &FieldSteps::stepPhone,          // 11 Phone
    &FieldSteps::expandLocationItem, // 12 Expand Location
    &FieldSteps::stepSsn,            // 13 SSN
    &FieldSteps::stepPlatoon,        // 14 Platoon
    &FieldSteps::stepCompany,        // 15 Company
    &FieldSteps::stepRtbn,           // 16 RTBN
    &FieldSteps::stepZipSuffix,      // 17 Zip
});
// The review loop accepts up to NmatOneItems for an NMAT ONE MARSgram.
static_assert(Items.size() == NmatOneItems + 1);
} // namespace

void FieldSteps::runItem(int item) {
    // Item 0 has to be kept out because its entry is null and calling through it is undefined. The
    // item number is the table index, so the order of the entries matters.
    if (item >= 1 && item < static_cast<int>(Items.size()))
        (this->*Items[static_cast<std::size_t>(item)])();
}

} // namespace brevane
