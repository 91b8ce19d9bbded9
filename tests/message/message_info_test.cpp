/*
 * Checks the panel that showMessageInfo draws from a MARSgram record in the top twelve rows of the
 * screen. Each test fills some fields, sets state.marsgramKind, draws, and compares whole or
 * partial rows. Kind 1 leaves rows 11 and 12 blank, while kind 2 uses them for the recruit fields
 * from SSN to the second zip. Drawing also leaves the area below the panel selected, with the
 * cursor on row 13.
 */
#include "message/message_info.h"

#include <gtest/gtest.h>

#include "message_fixture.h"

namespace brevane {
namespace {

// The values all differ, so a field drawn behind the wrong label makes a row comparison fail.
void fillFields(Marsgram& m) {
    m.dateTimeGroup = "011530Z JAN 91";
    m.stationOfOrigin = "NNN0MSD SCA";
    m.sender = "PVT JOHN Q PUBLIC";
    m.placeOfOrigin = "SAN DIEGO,";
    m.placeOfOrigin2 = "CALIFORNIA";
    m.addresseeName = "MR AND MRS PUBLIC";
    m.addressLine1 = "12 MAIN ST";
    m.timeOfReceipt = "0805 05 JUN 91 EDT";
    m.addressLine2 = "APT 4";
    m.city = "SPRINGFIELD";
    m.zip = "12345-6789";
    m.phone = "(555) 123-4567";
    m.ssn = "123-45-6789";
    m.platoon = "1023";
    m.company = "A";
    m.rtbn = "1ST";
    m.zipSuffix = "92140-5121";
}

const std::string Blank(80, ' ');

// Rows 1 to 10 are the same for both kinds, so two tests share them. Each pair is a starting
// column and its text. CALIFORNIA stands at column 52 because the label "(4) Origin: " above it
// starts at column 40 and is 12 characters long, which lines up the two parts of the origin.
std::vector<std::string> expectedAddressRows() {
    return {
        rowWith({{32, "Message Info:"}}),
        Blank,
        rowWith({{1, "(1) Date-Time Group: 011530Z JAN 91"},
                 {40, "(2) Station of Origin: NNN0MSD SCA"}}),
        rowWith({{1, "(3) Sender:  PVT JOHN Q PUBLIC"}, {40, "(4) Origin: SAN DIEGO,"}}),
        rowWith({{1, "(5) Addee:   MR AND MRS PUBLIC"}, {52, "CALIFORNIA"}}),
        rowWith({{1, "(6) Address: 12 MAIN ST"}, {40, "(7) TOR: 0805 05 JUN 91 EDT"}}),
        rowWith({{1, "(8) Address: APT 4"}}),
        rowWith({{1, "(9) City:    SPRINGFIELD"}}),
        rowWith({{1, "(10) Zip:    12345-6789"}}),
        rowWith({{1, "(11) Phone:  (555) 123-4567"}, {40, "(12) Expand Location"}}),
    };
}

TEST(MessageInfo, TextShowsRowsOneToTen) {
    MessageFixture f;
    f.config.textColor = 10;
    fillFields(f.marsgram);
    f.state.marsgramKind = 1;
    showMessageInfo(f.marsgram, f.state, f.ui);
    std::vector<std::string> expected = expectedAddressRows();
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(f.row(r), expected[r - 1]) << "row " << r;
    EXPECT_EQ(f.row(11), Blank);
    EXPECT_EQ(f.row(12), Blank);
    // The two cells are a written one and the blank last cell of the panel: the text colour must
    // cover the cleared area too, not just the text.
    EXPECT_EQ(f.ui.screen.cell(3, 1).attribute, textAttribute(10, 0));
    EXPECT_EQ(f.ui.screen.cell(12, 80).attribute, textAttribute(10, 0));
    EXPECT_EQ(f.state.areaTop, 13);
    EXPECT_EQ(f.ui.console.cursorRow(), 13);
}

TEST(MessageInfo, NmatOneAddsRows11And12) {
    MessageFixture f;
    fillFields(f.marsgram);
    f.state.marsgramKind = 2;
    showMessageInfo(f.marsgram, f.state, f.ui);
    std::vector<std::string> expected = expectedAddressRows();
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(f.row(r), expected[r - 1]) << "row " << r;
    // These two rows appear for kind 2 only; the rest of the panel was compared above.
    EXPECT_EQ(f.row(11), rowWith({{1, "(13) SSN:     123-45-6789"}, {40, "(14) Platoon:  1023"}}));
    EXPECT_EQ(
        f.row(12),
        rowWith({{1, "(15) Company: A"}, {26, "(16) RTBN: 1ST"}, {52, "(17) Zip: 92140-5121"}}));
}

TEST(MessageInfo, EmptyFieldsShowLabels) {
    MessageFixture f;
    f.state.marsgramKind = 2;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_EQ(f.row(3), rowWith({{1, "(1) Date-Time Group: "}, {40, "(2) Station of Origin: "}}));
    EXPECT_EQ(f.row(5), rowWith({{1, "(5) Addee:   "}}));
    EXPECT_EQ(f.row(12), rowWith({{1, "(15) Company: "}, {26, "(16) RTBN: "}, {52, "(17) Zip: "}}));
}

TEST(MessageInfo, LongNamesCutOnScreenOnly) {
    MessageFixture f;
    f.marsgram.sender = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    f.marsgram.addresseeName = std::string(50, 'N');
    f.marsgram.addressLine1 = std::string(50, 'S');
    f.marsgram.addressLine2 = std::string(50, 'T');
    f.state.marsgramKind = 1;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_EQ(f.row(4),
              rowWith({{1, "(3) Sender:  ABCDEFGHIJKLMNOPQRSTUVWXY"}, {40, "(4) Origin: "}}));
    EXPECT_EQ(f.row(5), rowWith({{1, "(5) Addee:   " + std::string(25, 'N')}}));
    EXPECT_EQ(f.row(6), rowWith({{1, "(6) Address: " + std::string(25, 'S')}, {40, "(7) TOR: "}}));
    EXPECT_EQ(f.row(7), rowWith({{1, "(8) Address: " + std::string(50, 'T')}}));
    // The cut applies to the drawing; the record keeps all 30 characters.
    EXPECT_EQ(f.marsgram.sender.size(), 30u);
}

TEST(MessageInfo, OverlongValueStaysInRow) {
    MessageFixture f;
    f.marsgram.placeOfOrigin = "A";
    f.marsgram.placeOfOrigin2 = std::string(47, 'P');
    f.state.marsgramKind = 2;
    showMessageInfo(f.marsgram, f.state, f.ui);
    // From column 52 there is room for 28 characters up to column 79, so 19 of the 47 are dropped
    // and column 80 stays blank.
    EXPECT_EQ(f.row(5), rowWith({{1, "(5) Addee:   "}, {52, std::string(28, 'P')}}));
    // The following rows must start with their own labels, which they would not if the long value
    // ran on.
    EXPECT_EQ(f.row(6).substr(0, 13), "(6) Address: ");
    EXPECT_EQ(f.row(12).substr(0, 14), "(15) Company: ");
    EXPECT_EQ(f.row(13), Blank);
}

TEST(MessageInfo, RedrawShowsNmatOneRows) {
    MessageFixture f;
    fillFields(f.marsgram);
    f.state.marsgramKind = 1;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_EQ(f.row(11), Blank);
    f.state.marsgramKind = 2;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_EQ(f.row(11).substr(0, 14), "(13) SSN:     ");
    // Going back to kind 1 must erase what kind 2 drew, not merely skip drawing it.
    f.state.marsgramKind = 1;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_EQ(f.row(11), Blank);
}

} // namespace
} // namespace brevane
