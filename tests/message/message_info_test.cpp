/*
 * Draws a record with showMessageInfo on the headless screen and compares the rows with whole
 * pictures. The form depends on marsgramKind: 1 leaves rows 11 and 12 blank, 2 fills them with
 * items 13 to 17. The values come from fillFields and their places on the screen from addressRows,
 * so a change to one needs the same change in the other. Further tests cover empty and overlong
 * values and drawing again over an earlier form.
 */
#include "message/message_info.h"

#include <gtest/gtest.h>

#include "message_fixture.h"
#include "support/screen_picture.h"

namespace brevane {
namespace {

// Each field gets a value of its own, so two fields exchanged on the screen cannot pass unnoticed.
void fillFields(Marsgram& m) {
    m.dateTimeGroup = "011530Z JAN 91";
    m.stationOfOrigin = "NNN0MSD SCA";
    m.sender = "PVT JOHN Q PUBLIC";
    m.placeOfOrigin = "SAN DIEGO,";
    // Has no number on the form: it stands one row below placeOfOrigin, in the same column.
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
    // Shown as item 17, only on the form of kind 2; item 10 shows zip.
    m.zipSuffix = "92140-5121";
}

// A row read from the fixture is the full 80 columns wide, so a blank one is compared with 80
// blanks.
const std::string Blank(80, ' ');

// Rows 1-10 of a MARSgram with every field filled in.
std::vector<std::string> addressRows() {
    return {
        "                               Message Info:",
        "",
        "(1) Date-Time Group: 011530Z JAN 91    (2) Station of Origin: NNN0MSD SCA",
        "(3) Sender:  PVT JOHN Q PUBLIC         (4) Origin: SAN DIEGO,",
        "(5) Addee:   MR AND MRS PUBLIC                     CALIFORNIA",
        "(6) Address: 12 MAIN ST                (7) TOR: 0805 05 JUN 91 EDT",
        "(8) Address: APT 4",
        "(9) City:    SPRINGFIELD",
        "(10) Zip:    12345-6789",
        "(11) Phone:  (555) 123-4567            (12) Expand Location",
    };
}

TEST(MessageInfo, TextShowsRowsOneToTen) {
    MessageFixture f;
    f.config.textColor = 10;
    fillFields(f.marsgram);
    f.state.marsgramKind = 1;
    showMessageInfo(f.marsgram, f.state, f.ui);
    std::vector<std::string> expected = addressRows();
    // Rows 11 and 12 are part of the picture although they are blank: the fields of items 13 to 17
    // are filled in but must not show for kind 1.
    expected.insert(expected.end(), {"", ""});
    EXPECT_TRUE(testing::looksLike(f.image(), testing::screenRows(1, 12), expected));
    EXPECT_EQ(f.ui.screen.cell(3, 1).attribute, textAttribute(10, 0));
    // No text reaches this cell, so it shows that the colour covers the blank parts of the area as
    // well.
    EXPECT_EQ(f.ui.screen.cell(12, 80).attribute, textAttribute(10, 0));
    // The twelve rows of the form are left alone by what follows: the area in use and the cursor
    // both start right below them.
    EXPECT_EQ(f.state.areaTop, 13);
    EXPECT_EQ(f.ui.console.cursorRow(), 13);
}

TEST(MessageInfo, NmatOneAddsRows11And12) {
    MessageFixture f;
    fillFields(f.marsgram);
    f.state.marsgramKind = 2;
    showMessageInfo(f.marsgram, f.state, f.ui);
    std::vector<std::string> expected = addressRows();
    expected.insert(expected.end(),
                    {
                        "(13) SSN:     123-45-6789              (14) Platoon:  1023",
                        "(15) Company: A          (16) RTBN: 1ST            (17) Zip: 92140-5121",
                    });
    EXPECT_TRUE(testing::looksLike(f.image(), testing::screenRows(1, 12), expected));
}

// An empty value must not pull the next label to the left: item 2 still starts in column 40, just
// as it does behind a filled date-time group.
TEST(MessageInfo, EmptyFieldsShowLabels) {
    MessageFixture f;
    f.state.marsgramKind = 2;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_TRUE(
        testing::looksLike(f.image(), testing::screenRows(1, 12),
                           {
                               "                               Message Info:",
                               "",
                               "(1) Date-Time Group:                   (2) Station of Origin:",
                               "(3) Sender:                            (4) Origin:",
                               "(5) Addee:",
                               "(6) Address:                           (7) TOR:",
                               "(8) Address:",
                               "(9) City:",
                               "(10) Zip:",
                               "(11) Phone:                            (12) Expand Location",
                               "(13) SSN:                              (14) Platoon:",
                               "(15) Company:            (16) RTBN:                (17) Zip:",
                           }));
}

TEST(MessageInfo, LongNamesCutOnScreenOnly) {
    MessageFixture f;
    f.marsgram.sender = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    f.marsgram.addresseeName = std::string(50, 'N');
    f.marsgram.addressLine1 = std::string(50, 'S');
    f.marsgram.addressLine2 = std::string(50, 'T');
    f.state.marsgramKind = 1;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_TRUE(
        testing::looksLike(f.image(), testing::screenRows(4, 7),
                           {
                               "(3) Sender:  ABCDEFGHIJKLMNOPQRSTUVWXY (4) Origin:",
                               "(5) Addee:   NNNNNNNNNNNNNNNNNNNNNNNNN",
                               "(6) Address: SSSSSSSSSSSSSSSSSSSSSSSSS (7) TOR:",
                               "(8) Address: TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
                           }));
    // The cut is made for display only, so the record still holds all 30 characters.
    EXPECT_EQ(f.marsgram.sender.size(), 30u);
}

// The second origin line starts in column 52, so its 47 characters would run to column 98. It has
// to be cut at the right edge: if it wrapped, it would spoil row 6 or push the rows below down,
// which is why the picture goes on to the blank row 13.
TEST(MessageInfo, OverlongValueStaysInRow) {
    MessageFixture f;
    f.marsgram.placeOfOrigin = "A";
    f.marsgram.placeOfOrigin2 = std::string(47, 'P');
    f.state.marsgramKind = 2;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_TRUE(testing::looksLike(
        f.image(), testing::screenRows(4, 13),
        {
            "(3) Sender:                            (4) Origin: A",
            "(5) Addee:                                         PPPPPPPPPPPPPPPPPPPPPPPPPPPP",
            "(6) Address:                           (7) TOR:",
            "(8) Address:",
            "(9) City:",
            "(10) Zip:",
            "(11) Phone:                            (12) Expand Location",
            "(13) SSN:                              (14) Platoon:",
            "(15) Company:            (16) RTBN:                (17) Zip:",
            "",
        }));
}

// The three calls draw on the same screen. The last one must clear the rows the second one added,
// since the record still holds their values and only the kind has changed.
TEST(MessageInfo, RedrawShowsNmatOneRows) {
    MessageFixture f;
    fillFields(f.marsgram);
    f.state.marsgramKind = 1;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_EQ(f.row(11), Blank);
    f.state.marsgramKind = 2;
    showMessageInfo(f.marsgram, f.state, f.ui);
    // Compares the label and the blanks behind it; the value itself starts in column 15.
    EXPECT_EQ(f.row(11).substr(0, 14), "(13) SSN:     ");
    f.state.marsgramKind = 1;
    showMessageInfo(f.marsgram, f.state, f.ui);
    EXPECT_EQ(f.row(11), Blank);
}

} // namespace
} // namespace brevane
