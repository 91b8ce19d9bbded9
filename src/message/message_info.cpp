/*
 * Draws a record's fields as numbered rows on the console. All text goes through put, which clips
 * it by the cursor's present column, so each row must be written left to right and closed with
 * newLine.
 */
#include "message_info.h"

#include "text/text_positions.h"

namespace brevane {

namespace {
// The labels before these names take 13 columns, so 25 characters end at column 38, short of the
// second item at column 40.
constexpr long ShownNameLength = 25;
constexpr int LastWrittenColumn = ScreenColumns - 1;

// Writes at the cursor, but never past column 79: an over-long value
// would otherwise run onto the next row and push the rows below it down.
void put(Console& console, std::string_view text) {
    // The cursor's own column is still free, hence the + 1: at column 40 there is room for 79 - 40
    // + 1 = 40 characters.
    console.write(text::left(text, LastWrittenColumn - console.cursorColumn() + 1));
}

void putAt(Console& console, int column, std::string_view text) {
    console.tab(column);
    put(console, text);
}

void showAddressRows(const Marsgram& m, Console& c) {
    put(c, "(1) Date-Time Group: " + m.dateTimeGroup);
    putAt(c, 40, "(2) Station of Origin: " + m.stationOfOrigin);
    c.newLine();
    put(c, "(3) Sender:  " + text::left(m.sender, ShownNameLength));
    putAt(c, 40, "(4) Origin: " + m.placeOfOrigin);
    c.newLine();
    put(c, "(5) Addee:   " + text::left(m.addresseeName, ShownNameLength));
    // Column 52 is where the value of item 4 starts, after its 12-character label at 40, so this
    // lines up beneath it.
    putAt(c, 52, m.placeOfOrigin2);
    c.newLine();
    put(c, "(6) Address: " + text::left(m.addressLine1, ShownNameLength));
    putAt(c, 40, "(7) TOR: " + m.timeOfReceipt);
    c.newLine();
    put(c, "(8) Address: " + m.addressLine2);
    c.newLine();
    put(c, "(9) City:    " + m.city);
    c.newLine();
    put(c, "(10) Zip:    " + m.zip);
    c.newLine();
    put(c, "(11) Phone:  " + m.phone);
    putAt(c, 40, "(12) Expand Location");
    c.newLine();
}

void showNmatOneRows(const Marsgram& m, Console& c) {
    put(c, "(13) SSN:     " + m.ssn);
    putAt(c, 40, "(14) Platoon:  " + m.platoon);
    c.newLine();
    put(c, "(15) Company: " + m.company);
    // The label of item 15 fills 14 columns, which leaves columns 15 to 25 for the company.
    putAt(c, 26, "(16) RTBN: " + m.rtbn);
    putAt(c, 52, "(17) Zip: " + m.zipSuffix);
    c.newLine();
}
} // namespace

void showMessageInfo(const Marsgram& marsgram, const SharedState& state, Ui& ui) {
    ui.messages.useTextArea();
    ui.messages.clearArea();
    putAt(ui.console, 32, "Message Info:");
    ui.console.newLine();
    ui.console.newLine();
    showAddressRows(marsgram, ui.console);
    if (state.marsgramKind == marsgram_kind::NmatOne) showNmatOneRows(marsgram, ui.console);
    ui.messages.usePromptArea();
}

} // namespace brevane
