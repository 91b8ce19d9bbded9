/*
 * Checks how a time of receipt is made, from the zone offset up to the question put to the
 * operator. localTimeOfReceipt and gmtTimeOfReceipt format a given clock reading, the second after
 * adding the hours from hoursToGmt and rolling the date forward. computeTimeOfReceipt chooses by
 * mode: 2 gives GMT, 3 asks the operator, and the other modes tested give local time. The mode
 * tests fix the headless clock, so their results do not depend on when they run.
 */
#include "message/time_of_receipt.h"

#include <gtest/gtest.h>

#include "message_fixture.h"

namespace brevane {
namespace {

// The name must match exactly: lower case or a trailing blank gives 0, the same answer as GMT, so
// a caller cannot tell an unknown zone from GMT by the result.
TEST(HoursToGmt, KnownZonesAndAnythingElse) {
    const std::pair<const char*, int> cases[] = {{"EDT", 4}, {"EST", 5}, {"CDT", 5}, {"CST", 6},
                                                 {"MDT", 6}, {"MST", 7}, {"PDT", 7}, {"PST", 8},
                                                 {"GMT", 0}, {"", 0},    {"est", 0}, {"EST ", 0}};
    for (const auto& [zone, hours] : cases)
        EXPECT_EQ(hoursToGmt(zone), hours) << '"' << zone << '"';
}

// The two results pad the day differently: for 5 June the local form has "05" and the GMT form has
// " 5".
struct ClockCase {
    DateTime now;
    const char* zone;
    const char* local;
    const char* gmt;
};

// Names a failing case by its clock and zone, such as 1990-12-31 21:30 PST.
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.now.year << '-' << c.now.month << '-' << c.now.day << ' ' << c.now.hour << ':'
        << c.now.minute << ' ' << c.zone;
}

class TimeOfReceiptFromClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TimeOfReceiptFromClock, LocalGmt) {
    const ClockCase& c = GetParam();
    EXPECT_EQ(localTimeOfReceipt(c.now, c.zone), c.local);
    EXPECT_EQ(gmtTimeOfReceipt(c.now, c.zone), c.gmt);
}

// The offset is added to the hour, and a sum of 24 or more moves to the next day. In the first
// case 21 + 8 = 29, so the hour becomes 05 and the day, month and year all roll over. The February
// cases need the full leap year rule: 2000 divides by 400 and has a 29th, while 1900 and 2100 do
// not. All three print as year 00, so only the four-digit year in the clock can decide this.
INSTANTIATE_TEST_SUITE_P(
    , TimeOfReceiptFromClock,
    ::testing::Values(
        // year end
        ClockCase{{1990, 12, 31, 21, 30}, "PST", "2130 31 DEC 90 PST", "0530  1 JAN 91 GMT"},
        ClockCase{{1999, 12, 31, 23, 59}, "EDT", "2359 31 DEC 99 EDT", "0359  1 JAN 00 GMT"},
        // no roll-over, blank-padded day
        ClockCase{{1991, 6, 5, 8, 5}, "EDT", "0805 05 JUN 91 EDT", "1205  5 JUN 91 GMT"},
        ClockCase{{1991, 3, 10, 18, 59}, "EST", "1859 10 MAR 91 EST", "2359 10 MAR 91 GMT"},
        // exactly 24 hours moves the day
        ClockCase{{1991, 3, 10, 20, 0}, "EDT", "2000 10 MAR 91 EDT", "0000 11 MAR 91 GMT"},
        // month ends of 30 and 31 days
        ClockCase{{1991, 4, 30, 21, 0}, "EST", "2100 30 APR 91 EST", "0200  1 MAY 91 GMT"},
        ClockCase{{1991, 4, 29, 21, 0}, "EST", "2100 29 APR 91 EST", "0200 30 APR 91 GMT"},
        ClockCase{{1991, 11, 30, 23, 0}, "MST", "2300 30 NOV 91 MST", "0600  1 DEC 91 GMT"},
        ClockCase{{1991, 1, 31, 22, 15}, "CDT", "2215 31 JAN 91 CDT", "0315  1 FEB 91 GMT"},
        ClockCase{{1991, 8, 30, 22, 15}, "CDT", "2215 30 AUG 91 CDT", "0315 31 AUG 91 GMT"},
        // February in leap and common years, with the century rule
        ClockCase{{1992, 2, 28, 20, 0}, "CST", "2000 28 FEB 92 CST", "0200 29 FEB 92 GMT"},
        ClockCase{{1991, 2, 28, 20, 0}, "CST", "2000 28 FEB 91 CST", "0200  1 MAR 91 GMT"},
        ClockCase{{1992, 2, 29, 20, 0}, "CST", "2000 29 FEB 92 CST", "0200  1 MAR 92 GMT"},
        ClockCase{{2000, 2, 28, 20, 0}, "CST", "2000 28 FEB 00 CST", "0200 29 FEB 00 GMT"},
        ClockCase{{1900, 2, 28, 20, 0}, "CST", "2000 28 FEB 00 CST", "0200  1 MAR 00 GMT"},
        ClockCase{{2100, 2, 28, 20, 0}, "CST", "2000 28 FEB 00 CST", "0200  1 MAR 00 GMT"},
        // zones without an offset keep the clock's time
        ClockCase{{2009, 12, 31, 23, 45}, "XYZ", "2345 31 DEC 09 XYZ", "2345 31 DEC 09 GMT"},
        ClockCase{{2009, 7, 4, 0, 0}, "", "0000 04 JUL 09 ", "0000  4 JUL 09 GMT"}));

// In these cases inputValid ends as 1 for an accepted time, 2 when the operator refuses it at the
// confirmation, and 0 together with escapePressed 1 after Esc.
struct ModeCase {
    const char* name;
    int mode;
    const char* keys;
    const char* result;
    int inputValid;
    int escapePressed;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class TorMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(TorMode, Follows) {
    const ModeCase& c = GetParam();
    MessageFixture f;
    f.headless.setNow({1991, 6, 5, 8, 5});
    f.config.torTimeZone = "EDT";
    TimeOfReceipt tor(f.headless, f.ui.input, f.state, f.config);
    std::string result;
    bool waiting = f.run(c.keys, [&] { result = tor.computeTimeOfReceipt(c.mode); });
    // Still waiting would mean that the code asked for more keys than the script has, and the
    // results below would say nothing.
    ASSERT_FALSE(waiting);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(f.state.inputValid, c.inputValid);
    EXPECT_EQ(f.state.escapePressed, c.escapePressed);
    // Leftover keys would mean that a question was skipped or ended early.
    EXPECT_EQ(f.headless.keysLeft(), 0u);
}

// Only a single capital Z is the short form for GMT, and neither it nor a bare Enter is confirmed.
// A small z, or Z with a blank, counts as typed text and goes to the confirmation. There x is
// ignored and the program keeps waiting until Y, N or Esc in these scripts, with y and n taken as
// well. A confirmed text is returned exactly as typed.
INSTANTIATE_TEST_SUITE_P(
    , TorMode,
    ::testing::Values(ModeCase{"LocalClock", 1, "", "0805 05 JUN 91 EDT", 1, 0},
                      ModeCase{"GmtClock", 2, "", "1205  5 JUN 91 GMT", 1, 0},
                      // a damaged configuration's mode is taken as local time
                      ModeCase{"ModeZeroIsLocal", 0, "", "0805 05 JUN 91 EDT", 1, 0},
                      ModeCase{"ModeSevenIsLocal", 7, "", "0805 05 JUN 91 EDT", 1, 0},
                      ModeCase{"TypedEnterIsLocal", 3, "<Enter>", "0805 05 JUN 91 EDT", 1, 0},
                      ModeCase{"TypedZIsGmt", 3, "Z<Enter>", "1205  5 JUN 91 GMT", 1, 0},
                      ModeCase{"TypedSmallZConfirmed", 3, "z<Enter>Y", "z", 1, 0},
                      ModeCase{"TypedTimeConfirmed", 3, "1300 5 JUN<Enter>y", "1300 5 JUN", 1, 0},
                      ModeCase{"TypedTimeRefused", 3, "1300<Enter>n", "", 2, 0},
                      ModeCase{"OtherKeysAskAgain", 3, "Z <Enter>xN", "", 2, 0},
                      ModeCase{"EscAtQuestion", 3, "12<Esc>", "", 0, 1},
                      ModeCase{"EscAtConfirmation", 3, "1300<Enter><Esc>", "", 0, 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ComputeTimeOfReceipt, AskThenConfirm) {
    MessageFixture f;
    TimeOfReceipt tor(f.headless, f.ui.input, f.state, f.config);
    // The script stops before the confirmation is answered, so the last captured wait shows that
    // question.
    f.run("1300<Enter>", [&] { tor.computeTimeOfReceipt(3); });
    const auto& waits = f.headless.screensAtKeyWaits();
    ASSERT_EQ(waits.size(), 6u); // five keys of the answer, then the confirmation
    // The first question is looked for on row 16 at the first wait, before any key of the answer
    // is read.
    EXPECT_NE(
        f.rowAtWait(0, 16).find("What TIME should be used for TOR (enter TIME, CR, or Z<CR>)"),
        std::string::npos);
    EXPECT_NE(f.rowAtLastWait(22).find("Is this correct? "), std::string::npos);
}

} // namespace
} // namespace brevane
