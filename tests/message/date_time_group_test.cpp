/*
 * Pins the exact form accepted as a date-time group and the reaction to a bad one. The table
 * drives isValidDateTimeGroup on its own, one string per test. The tests after it drive
 * checkDateTimeGroup, which sets state.inputValid either way and, for a bad group, also shows a
 * warning, sounds a tune and pauses for the configured delay.
 */
#include "message/date_time_group.h"

#include <gtest/gtest.h>

#include "message_fixture.h"

namespace brevane {
namespace {

struct DtgCase {
    const char* dtg;
    bool valid;
};

// GoogleTest prints a failing parameter with this; the quotes make a trailing blank visible.
void PrintTo(const DtgCase& c, std::ostream* os) {
    *os << '"' << c.dtg << '"';
}

class DateTimeGroupCheck : public ::testing::TestWithParam<DtgCase> {};

TEST_P(DateTimeGroupCheck, OnlyFullForm) {
    EXPECT_EQ(isValidDateTimeGroup(GetParam().dtg), GetParam().valid);
}

// The numbers sit at the edges of their ranges: day 31 passes while 32 and 00 fail, hour 23 passes
// while 24 fails, minute 59 passes while 60 fails.
INSTANTIATE_TEST_SUITE_P(
    , DateTimeGroupCheck,
    ::testing::Values(DtgCase{"011530Z JAN 91", true},
                      DtgCase{"310000Z FEB 91", true}, // day not checked against month
                      DtgCase{"012359Z DEC 00", true}, DtgCase{"150959Z SEP 99", true},
                      DtgCase{"011530z JAN 91", false}, DtgCase{"011530Z Jan 91", false},
                      DtgCase{"321530Z JAN 91", false}, DtgCase{"000000Z DEC 99", false},
                      DtgCase{"012400Z JAN 91", false}, DtgCase{"011560Z JAN 91", false},
                      DtgCase{"011575Z JAN 91", false}, // tens of minutes 7
                      DtgCase{"011530Z JAN 91 ", false}, DtgCase{"011530Z JAN 9", false},
                      DtgCase{"", false}, DtgCase{"0A1530Z JAN 91", false},
                      DtgCase{" 11530Z JAN 91", false}, DtgCase{"011530ZXJAN 91", false},
                      DtgCase{"011530Z JANX91", false}, DtgCase{"011530Z JAN 9A", false},
                      DtgCase{"011530Z XYZ 91", false}, DtgCase{"011530Z JUNE 1", false},
                      DtgCase{"01153-Z JAN 91", false}));

TEST(DtgWarning, BadWarnsValidSilent) {
    MessageFixture f;
    checkDateTimeGroup("011530Z JAN 91", f.state, f.ui.messages);
    EXPECT_EQ(f.state.inputValid, 1);
    EXPECT_EQ(f.warnings(), 0);

    checkDateTimeGroup("321530Z JAN 91", f.state, f.ui.messages);
    EXPECT_EQ(f.state.inputValid, 0);
    EXPECT_EQ(f.warnings(), 1);
    EXPECT_EQ(f.state.windowLines[0], "Bad DATE-TIME GROUP!");
    EXPECT_EQ(f.headless.pauses(), std::vector<int>{f.config.messageDelay});
}

TEST(DtgWarning, ValidResetsFailure) {
    MessageFixture f;
    // Starts from a failed check, so the 1 below must come from the call.
    f.state.inputValid = 0;
    checkDateTimeGroup("310000Z FEB 91", f.state, f.ui.messages);
    EXPECT_EQ(f.state.inputValid, 1);
}

} // namespace
} // namespace brevane
