/*
 * Drives the program with scripted keys and checks the record, the state and the screens it
 * leaves. A test makes its own ProgramRun, passes run() a string in which names in angle brackets
 * are keys, and then reads marsgram(), state() or the screens kept at pauses and key waits.
 * TextRun and NmatOneRun both stop at the review question, so a test goes on by appending an item
 * number, a function key or 0 to finish. Answers are matched to questions by position alone: one
 * <Enter> too few shifts the later answers to other fields.
 */
#include <gtest/gtest.h>

#include "support/headless_ui.h"
#include "support/program_run.h"
#include "support/screen_picture.h"
#include "support/typed_marsgram.h"

namespace brevane::testing {
namespace {

// The editor opens after the review loop with "Exit Editor" highlighted;
// the print menu follows it, and Esc there goes back to the main menu.
const std::string BackToMainMenu = "<Enter><Esc>";

// lastWaitWith finds the review screen by this text, so it must match the program's prompt. The
// <CR> in it is screen text, not a key to type.
const std::string ReviewQuestion = "Enter number of item to change, 0 or <CR> if all correct.";

const std::string TextRun = typedTextMarsgram();

TEST(TextRun, TypesFieldsAndTextShowsIt) {
    ProgramRun run;
    run.run(TextRun + "0<Enter>" + BackToMainMenu);
    const Marsgram& m = run.marsgram();
    EXPECT_EQ(m.timeOfReceipt, "1430 22 DEC 26 PST");
    EXPECT_EQ(m.dateTimeGroup, "221430Z DEC 26");
    EXPECT_EQ(m.stationOfOrigin, "NNN0ABC BOSTON");
    EXPECT_EQ(m.placeOfOrigin, "FORT LEONARD WOOD");
    EXPECT_EQ(m.placeOfOrigin2, "MISSOURI");
    EXPECT_EQ(m.zip, "12345-6789");
    EXPECT_EQ(m.phone, "(619) 555-1234");
    EXPECT_EQ(m.line(1), "HELLO MOM");
    EXPECT_EQ(m.line(2), "ALL IS WELL");

    // The run has gone on to the main menu by now, so the review screen is taken from the recorded
    // key waits.
    const ScreenImage* review = run.lastWaitWith(ReviewQuestion);
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(looksLike(
        *review, screenRows(1, 12),
        {
            "                               Message Info:",
            "",
            "(1) Date-Time Group: 221430Z DEC 26    (2) Station of Origin: NNN0ABC BOSTON",
            "(3) Sender:  SGT JOHN DOE              (4) Origin: FORT LEONARD WOOD",
            "(5) Addee:   MARY DOE                              MISSOURI",
            "(6) Address: 12 ELM ST                 (7) TOR: 1430 22 DEC 26 PST",
            "(8) Address:",
            "(9) City:    SPRINGFIELD",
            "(10) Zip:    12345-6789",
            "(11) Phone:  (619) 555-1234            (12) Expand Location",
            "",
            "",
        }));
    EXPECT_EQ(textRow(*review, 19).substr(31, 14), "Enter Choice: ");

    // Back at the main menu, the finished text stays above it.
    EXPECT_TRUE(looksLike(
        run.screen(), screenRows(1, 4),
        {
            "   ╒══════════════════════════[ MARSgram Text ]══════════════════════════════╕",
            " 1>  HELLO MOM                                                               │",
            " 2>  ALL IS WELL                                                             │",
            " 3>                                                                          │",
        }));
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
    EXPECT_EQ(run.attribute(16, 30), 112); // item 1 highlighted again
}

TEST(TextRun, ShowsTextPromptForPause) {
    ProgramRun run;
    run.run(TextRun);
    bool shown = false;
    for (const ScreenImage& image : run.platform().screensAtPauses())
        for (int r = 13; r <= 24; ++r)
            shown = shown || textRow(image, r).find("Enter MARSgram text.  Type <CTRL>Z to end.") !=
                                 std::string::npos;
    EXPECT_TRUE(shown);
}

// Nothing here answers for the station, the place of origin or the battalion; the program has to
// supply them itself.
const std::string NmatOneRun = "<Down><Enter>" // Run NMAT ONE MARSgrams from KEYBOARD
                               "221430Z DEC 26<Enter>"
                               "JOHN DOE<Enter>" // SENDER
                               "MR AND MRS DOE<Enter>"
                               "1 OAK AVE<Enter>"
                               "APT 2<Enter>"
                               "DENVER<Enter>"
                               "80202<Enter>"
                               "5551234<Enter>"   // PHONE
                               "123456789<Enter>" // SSN
                               "2061<Enter>"      // PLATOON
                               "F<Enter>";        // COMPANY

TEST(NmatOneRun, DerivesUnitBuildsText) {
    ProgramRun run;
    run.run(NmatOneRun + "0<Enter>" + BackToMainMenu);
    const Marsgram& m = run.marsgram();
    EXPECT_EQ(m.sender, "PVT JOHN DOE");
    EXPECT_EQ(m.stationOfOrigin, "NNN0MSD SCA");
    EXPECT_EQ(m.placeOfOrigin, "SAN DIEGO,");
    EXPECT_EQ(m.placeOfOrigin2, "CALIFORNIA");
    EXPECT_EQ(m.phone, "555-1234");
    EXPECT_EQ(m.ssn, "123-45-6789");
    EXPECT_EQ(m.rtbn, "2ND");
    EXPECT_EQ(m.zipSuffix, "92140-5132");
    EXPECT_EQ(m.line(4), "PLT 2061  F CO  2ND RTBN MCRD");

    const ScreenImage* review = run.lastWaitWith(ReviewQuestion);
    ASSERT_NE(review, nullptr);
    // Rows 11 and 12 carry the recruit items; a TEXT review leaves both blank.
    EXPECT_TRUE(
        looksLike(*review, screenRows(11, 12),
                  {
                      "(13) SSN:     123-45-6789              (14) Platoon:  2061",
                      "(15) Company: F          (16) RTBN: 2ND            (17) Zip: 92140-5132",
                  }));

    EXPECT_TRUE(looksLike(
        run.screen(), screenRows(1, 7),
        {
            "   ╒══════════════════════════[ MARSgram Text ]══════════════════════════════╕",
            " 1>  ARRIVED SAFELY MARINE CORPS RECRUIT DEPOT SAN DIEGO, CALIFORNIA.        │",
            " 2>                                                                          │",
            " 3>  PVT JOHN DOE USMC 123-45-6789                                           │",
            " 4>  PLT 2061  F CO  2ND RTBN MCRD                                           │",
            " 5>  SAN DIEGO, CA. 92140-5132                                               │",
            " 6>                                                                          │",
        }));
    EXPECT_EQ(run.attribute(17, 30), 112); // the main menu opens on item 2
}

// The second run needs no <Down>, because the menu reopens on item 2. A plain <Enter> keeps the
// old name, address and unit, but the date-time group and the SSN are not carried over: each stays
// empty after a warning.
TEST(NmatOneRun, SecondRunKeepsTheFamily) {
    ProgramRun run;
    // Main menu (item 2), then DTG, sender, name, two address lines, city,
    // ZIP, phone, SSN, platoon and company all answered with Enter.
    run.run(NmatOneRun + "0<Enter>" + BackToMainMenu + "<Enter>" +
            "<Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>");
    const Marsgram& m = run.marsgram();
    EXPECT_EQ(m.dateTimeGroup, "");
    EXPECT_EQ(m.ssn, "");
    EXPECT_EQ(m.sender, "PVT JOHN DOE");
    EXPECT_EQ(m.addresseeName, "MR AND MRS DOE");
    EXPECT_EQ(m.addressLine2, "APT 2");
    EXPECT_EQ(m.platoon, "2061");
    EXPECT_EQ(m.rtbn, "2ND");
    EXPECT_EQ(m.zipSuffix, "92140-5132");
    EXPECT_EQ(m.timeOfReceipt, "1430 22 DEC 26 PST");
    // The two warnings come from different questions, so each has its own flag over the screens of
    // all pauses.
    bool dtgWarned = false, ssnWarned = false;
    for (const ScreenImage& image : run.platform().screensAtPauses())
        for (int r = 13; r <= 24; ++r) {
            dtgWarned =
                dtgWarned || textRow(image, r).find("Bad DATE-TIME GROUP!") != std::string::npos;
            ssnWarned = ssnWarned || textRow(image, r).find("Invalid Social Security Number!") !=
                                         std::string::npos;
        }
    EXPECT_TRUE(dtgWarned);
    EXPECT_TRUE(ssnWarned);
    ASSERT_NE(run.lastWaitWith(ReviewQuestion), nullptr);
}

TEST(NmatOneRun, OtherCompanyKeepsSuffix) {
    ProgramRun run;
    // The first <Enter> chooses menu item 2. After the sender, six bare ones keep the name, both
    // address lines, the city, the ZIP and the phone, which leaves SSN, platoon and company to be
    // typed.
    std::string second =
        "<Enter>221430Z DEC 26<Enter>JOHN DOE<Enter><Enter><Enter><Enter><Enter><Enter>"
        "<Enter>123456789<Enter>1001<Enter>E<Enter>";
    run.run(NmatOneRun + "0<Enter>" + BackToMainMenu + second);
    // The battalion follows the new answers 1001 and E, while the ZIP suffix stays as the first
    // run left it.
    EXPECT_EQ(run.marsgram().rtbn, "1ST");
    EXPECT_EQ(run.marsgram().zipSuffix, "92140-5132");
}

TEST(ReviewLoop, ChangesItemsByNumber) {
    ProgramRun run;
    // Y is taken as a single key. An <Enter> after it would answer the next review question as all
    // correct and end the loop early.
    run.run(TextRun + "7<Enter>1200 LOCAL<Enter>Y"              // TOR typed and confirmed
                      "4<Enter>CAMP FOSTER OA<Enter>"           // a new place of origin
                      "12<Enter>"                               // expanded
                      "1<Enter>bad<Enter>011530Z JAN 91<Enter>" // asked again until it passes
                      "8<Enter>APT 9<Enter>"
                      "13<Enter>" // refused for a TEXT MARSgram
                      "<Esc>");
    const Marsgram& m = run.marsgram();
    EXPECT_EQ(m.timeOfReceipt, "1200 LOCAL");
    // Item 12 has split CAMP FOSTER OA: the name stays here and OA is written out on the second
    // line as OKINAWA.
    EXPECT_EQ(m.placeOfOrigin, "CAMP FOSTER");
    EXPECT_EQ(m.placeOfOrigin2, "OKINAWA");
    EXPECT_EQ(m.dateTimeGroup, "011530Z JAN 91");
    EXPECT_EQ(m.addressLine2, "APT 9");
    EXPECT_EQ(run.state().choiceLimit, 12);
}

TEST(ReviewLoop, EachItemAsksItsField) {
    // Item 12 is left out because it asks nothing: it expands the location at once. An NMAT ONE
    // run is used since items 13 to 17 lie beyond the limit of 12 for a TEXT MARSgram.
    const std::pair<int, const char*> items[] = {
        {1, "Enter DATE-TIME GROUP in the format DDTTTTZ MMM YY"},
        {2, "Enter SUFFIX AND LOCATION of Orig. Station (if NAVMARCOR MARS)"},
        {3, "Enter name of SENDER"},
        {4, "Enter LOCATION OF ORIGIN"},
        {5, "Enter ADDEE NAME"},
        {6, "Enter ADDEE ADDRESS Line 1"},
        {7, "What TIME should be used for TOR (enter TIME, CR, or Z<CR>)"},
        {8, "Enter ADDEE ADDRESS Line 2.  Type <Space><CR> to clear."},
        {9, "Enter ADDEE CITY"},
        {10, "Enter ADDEE ZIP"},
        {11, "Enter ADDEE PHONE NUMBER"},
        {13, "Enter Social Security Number"},
        {14, "Enter PLATOON Number"},
        {15, "Enter COMPANY Letter"},
        {16, "Enter RTBN Number"},
        {17, "Enter last 4 digits of ZIP code"}};
    for (const auto& [item, question] : items) {
        ProgramRun run;
        run.run(NmatOneRun + std::to_string(item) + "<Enter>");
        EXPECT_NE(run.row(16).find(question), std::string::npos) << item;
    }
}

// An empty answer keeps the first line of the place but clears the second, so MISSOURI is gone
// afterwards.
TEST(ReviewLoop, EnterAtLocationKeepsPlace) {
    ProgramRun run;
    run.run(TextRun + "4<Enter><Enter>");
    EXPECT_EQ(run.marsgram().placeOfOrigin, "FORT LEONARD WOOD");
    EXPECT_EQ(run.marsgram().placeOfOrigin2, "");
}

TEST(ReviewLoop, ChangesRecruitFields) {
    ProgramRun run;
    // 1234 is too short for an SSN, so the question is asked again and 987654321 is the answer
    // stored. The ZIP suffix is completed as well: 5144 becomes 92140-5144.
    run.run(NmatOneRun + "14<Enter>3001<Enter>" // the platoon alone does not change the battalion
                         "16<Enter>12<Enter>"   // RTBN with its ending
                         "17<Enter>5144<Enter>" // ZIP suffix
                         "13<Enter>1234<Enter>987654321<Enter>");
    const Marsgram& m = run.marsgram();
    EXPECT_EQ(m.platoon, "3001");
    EXPECT_EQ(m.rtbn, "12ND");
    EXPECT_EQ(m.zipSuffix, "92140-5144");
    EXPECT_EQ(m.ssn, "987-65-4321");
}

// Answering item 5 with a bare <Enter> keeps the addressee; it serves to bring up a new review
// question, which reads the raised limit and accepts 13.
TEST(FunctionKeys, F1InReviewMakesNmatOne) {
    ProgramRun run;
    // The question on screen keeps its limit of 12; the next one takes 13.
    run.run(TextRun + "<F1>" + "13<Enter>5<Enter><Enter>" + "13<Enter>123456789<Enter>" +
            "0<Enter>" + BackToMainMenu);
    // The beep is F1's own; refusing the first 13 makes no sound.
    EXPECT_EQ(run.platform().beeps(), 1);
    EXPECT_EQ(run.state().marsgramKind, marsgram_kind::NmatOne);
    EXPECT_EQ(run.marsgram().ssn, "123-45-6789");
    // The typed text is replaced by the NMAT ONE text.
    EXPECT_EQ(run.marsgram().line(1),
              "ARRIVED SAFELY MARINE CORPS RECRUIT DEPOT SAN DIEGO, CALIFORNIA.");
    // The run began on item 1, but the menu opens on the item for the new kind.
    EXPECT_EQ(run.attribute(17, 30), 112);
}

TEST(FunctionKeys, F2MakesNmatOneText) {
    ProgramRun run;
    run.run(NmatOneRun + "<F2>" + "5<Enter><Enter>" + "13<Enter>" + "0<Enter>" + BackToMainMenu);
    EXPECT_EQ(run.state().marsgramKind, marsgram_kind::Text);
    EXPECT_EQ(run.platform().beeps(), 1);
    const ScreenImage* review = run.lastWaitWith(ReviewQuestion);
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(textRow(*review, 11), std::string(80, ' '));
    // 13 is refused once the kind is TEXT; 0 ends without an NMAT ONE text.
    EXPECT_EQ(run.marsgram().line(1), "");
    EXPECT_EQ(run.attribute(16, 30), 112);
}

TEST(FunctionKeys, F1RedrawsKeepsCursor) {
    // At the review question the cursor shows; in the editor's menu it is
    // hidden. F1 redraws the information screen and leaves the cursor as
    // it found it, in place and shown or hidden.
    const struct {
        const char* name;
        std::string keys;
        bool visible;
    } cases[] = {
        {"review question", TextRun, true},
        {"editor menu", TextRun + "0<Enter>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        run.run(c.keys + "<F1>");
        const auto& waits = run.platform().screensAtKeyWaits();
        // The last wait is the one after F1, where the script has run out, and the one before it
        // is the wait F1 answered. With fewer than two, size() - 2 would wrap around.
        ASSERT_GE(waits.size(), 2u);
        const ScreenImage& before = waits[waits.size() - 2];
        const ScreenImage& after = waits.back();
        // Item 13 on the screen shows that F1 did redraw it, so the cursor checks below compare
        // two different pictures.
        EXPECT_EQ(textRow(after, 11).substr(0, 9), "(13) SSN:");
        EXPECT_EQ(run.platform().beeps(), 1);
        EXPECT_EQ(before.cursorVisible, c.visible);
        EXPECT_EQ(after.cursorVisible, c.visible);
        EXPECT_EQ(after.cursorRow, before.cursorRow);
        EXPECT_EQ(after.cursorColumn, before.cursorColumn);
    }
}

// F1 is pressed at the sender question, the second of the run. There it neither changes the kind
// nor beeps.
TEST(FunctionKeys, NotArmedBeforePhone) {
    ProgramRun run;
    run.run("<Enter>221430Z DEC 26<Enter><F1>");
    EXPECT_EQ(run.state().marsgramKind, marsgram_kind::Text);
    EXPECT_EQ(run.platform().beeps(), 0);
}

// Answers already closed with <Enter> stay in the record, and Esc skips the remaining questions as
// well as the review.
TEST(KeyboardRun, EscKeepsTypedGoesToMenu) {
    ProgramRun run;
    run.run("<Enter>221430Z DEC 26<Enter>SGT X<Enter><Esc>");
    EXPECT_EQ(run.marsgram().dateTimeGroup, "221430Z DEC 26");
    EXPECT_EQ(run.marsgram().sender, "SGT X");
    EXPECT_NE(run.row(15).find("[ Main Menu ]"), std::string::npos);
}

TEST(KeyboardRun, TooLongWordIsTypedAgain) {
    ProgramRun run;
    run.run(typedTextMarsgram({.text = std::string(71, 'A') + "OK"}));
    EXPECT_EQ(run.marsgram().line(1), "OK");
    ASSERT_NE(run.lastWaitWith(ReviewQuestion), nullptr);
}

} // namespace
} // namespace brevane::testing
