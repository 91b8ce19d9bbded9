/*
 * Checks the small rules behind the setup screens by direct function calls, with no keys or
 * screens involved. The delay and sample window cases come from tables through parameterised
 * fixtures; the other tests list their cases inside one body. No state is shared between them.
 */
#include "setup/setup_rules.h"

#include <gtest/gtest.h>

namespace brevane {
namespace {

struct DelayCase {
    const char* typed;
    std::optional<int> value;
};

// GoogleTest finds this by argument-dependent lookup to print a failing case, instead of raw
// bytes. The quotes keep an empty entry and a leading space visible.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class DelayEntry : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayEntry, UpToThirty) {
    EXPECT_EQ(checkDelayEntry(GetParam().typed), GetParam().value);
}

// Empty counts as 0 and leading zeros do not matter, so 007 gives 7. A letter, space or sign gives
// no value, nor does the twenty-digit number, which would not fit even a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Cases, DelayEntry,
                         ::testing::Values(DelayCase{"", 0}, DelayCase{"0", 0}, DelayCase{"1", 1},
                                           DelayCase{"30", 30}, DelayCase{"007", 7},
                                           DelayCase{"31", std::nullopt},
                                           DelayCase{"5A", std::nullopt},
                                           DelayCase{" 5", std::nullopt},
                                           DelayCase{"-1", std::nullopt},
                                           DelayCase{"99999999999999999999", std::nullopt}));

struct SampleCase {
    const char* label;
    int left;
    int width;
};

class SampleWindow : public ::testing::TestWithParam<SampleCase> {};

// The width is the label's length plus 4: the 5 letters of Menus give 9.
TEST_P(SampleWindow, Geometry) {
    WindowSpec spec = sampleWindowSpec(GetParam().label, 79);
    EXPECT_EQ(spec.left, GetParam().left);
    EXPECT_EQ(spec.width, GetParam().width);
    EXPECT_EQ(spec.top, 10);
    EXPECT_EQ(spec.height, 3);
    EXPECT_EQ(spec.attribute, 79);
    EXPECT_EQ(spec.frameStyle, 1);
    EXPECT_EQ(spec.shadowStyle, 0);
    EXPECT_EQ(spec.growFlag, 0);
}

// Left = 38 - L/2: odd lengths fall on a half, which goes to the even side.
INSTANTIATE_TEST_SUITE_P(, SampleWindow,
                         ::testing::Values(SampleCase{"Prompt Color", 32, 16},
                                           SampleCase{"Text Color", 33, 14},
                                           SampleCase{"Warning Windows", 30, 19},
                                           SampleCase{"Menus", 36, 9},
                                           SampleCase{"Alphanumeric Questions Windows", 23, 34},
                                           SampleCase{"Numeric Questions Window", 26, 28},
                                           SampleCase{"Informational Windows", 28, 25}));

// A sum above the highest becomes 1 and a sum below 1 becomes the highest. Starts outside the
// range fit the same rule: 99 + 1 gives 1, and -5 + 1 = -4 gives 255.
TEST(ColourStep, WrapsAtBothEndsOfItsRange) {
    struct {
        int colour, step, highest, expected;
    } cases[] = {{31, +1, 31, 1},   {1, -1, 31, 31},   {7, +1, 31, 8},
                 {1, -1, 255, 255}, {255, +1, 255, 1}, {16, -1, 255, 15},
                 {99, +1, 31, 1},   {0, -1, 31, 31},   {-5, +1, 255, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(steppedColour(c.colour, c.step, c.highest), c.expected)
            << c.colour << " step " << c.step << " within 1.." << c.highest;
}

TEST(SetupTimeZone, OnlyTheEightInCapitals) {
    for (const char* zone : {"EST", "EDT", "CST", "CDT", "MST", "MDT", "PST", "PDT"})
        EXPECT_TRUE(isSetupTimeZone(zone)) << zone;
    for (const char* zone : {"pst", "Pst", "GMT", "<BLANK>", "", "PST ", "PS"})
        EXPECT_FALSE(isSetupTimeZone(zone)) << zone;
}

// Either kind of slash at the end is enough; otherwise a forward slash is added.
TEST(SavedPath, EndsInASeparator) {
    EXPECT_EQ(withPathSeparator("MG"), "MG/");
    EXPECT_EQ(withPathSeparator("MG/"), "MG/");
    EXPECT_EQ(withPathSeparator("C:\\MG\\"), "C:\\MG\\");
    EXPECT_EQ(withPathSeparator("/var/mars"), "/var/mars/");
}

// Zones start 14 columns apart, at 1, 15, 29 and so on. From the last one, at 71, the answer is 0.
TEST(SetupOutput, NumbersAndPrintZones) {
    EXPECT_EQ(numberText(5), " 5 ");
    EXPECT_EQ(numberText(30), " 30 ");
    EXPECT_EQ(numberText(-2), "-2 ");
    EXPECT_EQ(nextPrintZone(1), 15);
    EXPECT_EQ(nextPrintZone(14), 15);
    EXPECT_EQ(nextPrintZone(15), 29); // at a zone's start the next one is taken
    EXPECT_EQ(nextPrintZone(22), 29);
    EXPECT_EQ(nextPrintZone(29), 43);
    EXPECT_EQ(nextPrintZone(70), 71);
    EXPECT_EQ(nextPrintZone(71), 0);
}

} // namespace
} // namespace brevane
