#include "text/text_positions.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace brevane::text {
namespace {

struct CountCase {
    std::string text;
    long count;
    std::string left, right;
};

TEST(TextPositions, LeftRightAnyCount) {
    const CountCase cases[] = {
        {"ABCDE", 2, "AB", "DE"},
        {"ABCDE", 5, "ABCDE", "ABCDE"},
        {"ABCDE", 9, "ABCDE", "ABCDE"},
        {"ABCDE", 0, "", ""},
        {"ABCDE", -3, "", ""},
        {"ABCDE", LONG_MAX, "ABCDE", "ABCDE"},
        {"ABCDE", LONG_MIN, "", ""},
        {"", 3, "", ""},
        {"", 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\" count " + std::to_string(c.count));
        EXPECT_EQ(left(c.text, c.count), c.left);
        EXPECT_EQ(right(c.text, c.count), c.right);
    }
}

struct MidCase {
    std::string text;
    long start, count;
    std::string expected;
};

TEST(TextPositions, MidForgivesStartCount) {
    const MidCase cases[] = {
        {"ABCDE", 2, 3, "BCD"},
        {"ABCDE", 4, 9, "DE"}, // more than is left: the rest
        {"ABCDE", 5, 1, "E"},
        {"ABCDE", 6, 1, ""}, // just past the end
        {"ABCDE", 600, 2, ""},
        {"ABCDE", LONG_MAX, 1, ""},
        {"ABCDE", 2, 0, ""},
        {"ABCDE", 2, -1, ""},    // a count of 0 or less is nothing, not the rest
        {"ABCDE", 3, 1 - 3, ""}, // as when an end position lies before the start
        {"ABCDE", 0, 2, "AB"},   // a start before the text is taken as position 1
        {"ABCDE", -7, 3, "ABC"},
        {"ABCDE", LONG_MIN, 1, "A"},
        {"ABCDE", 2, LONG_MAX, "BCDE"},
        {"", 1, 1, ""},
        {"", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mid(\"" + c.text + "\", " + std::to_string(c.start) + ", " +
                     std::to_string(c.count) + ")");
        EXPECT_EQ(mid(c.text, c.start, c.count), c.expected);
    }
}

TEST(TextPositions, MidNoCountTakesRest) {
    EXPECT_EQ(mid("ABCDE", 3), "CDE");
    EXPECT_EQ(mid("ABCDE", 1), "ABCDE");
    EXPECT_EQ(mid("ABCDE", 5), "E");
    EXPECT_EQ(mid("ABCDE", 6), "");
    EXPECT_EQ(mid("ABCDE", 0), "ABCDE");
    EXPECT_EQ(mid("ABCDE", -2), "ABCDE");
    EXPECT_EQ(mid("ABCDE", LONG_MAX), "");
    EXPECT_EQ(mid("", 1), "");
}

struct InstrCase {
    std::string text, needle;
    long start, expected;
};

TEST(TextPositions, InstrFromOneBasedStart) {
    const InstrCase cases[] = {
        {"ARL 12 ARL", "ARL", 1, 1},
        {"ARL 12 ARL", "ARL", 2, 8},
        {"ARL 12 ARL", "ARL", 8, 8},
        {"ARL 12 ARL", "ARL", 9, 0},
        {"ARL 12 ARL", "NMAT", 1, 0},
        {"ABC", "ABCD", 1, 0}, // needle longer than the text
        {"ABC", "A", 0, 1},    // a start before the text is taken as 1
        {"ABC", "C", -5, 3},
        {"ABC", "C", 99, 0},
        {"ABC", "C", LONG_MAX, 0},
        {"ABC", "", 1, 1}, // an empty needle is found at the start
        {"ABC", "", 4, 4}, // ... also just after the end
        {"ABC", "", 5, 0}, // ... but not beyond
        {"", "", 1, 1},
        {"", "A", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("instr(\"" + c.text + "\", \"" + c.needle + "\", " + std::to_string(c.start) +
                     ")");
        EXPECT_EQ(instr(c.text, c.needle, c.start), c.expected);
    }
    EXPECT_EQ(instr("XYZ", "Z"), 3);
}

TEST(TextPositions, AtGivesNulOutside) {
    EXPECT_EQ(at("ABC", 1), 'A');
    EXPECT_EQ(at("ABC", 3), 'C');
    EXPECT_EQ(at("ABC", 4), '\0');
    EXPECT_EQ(at("ABC", 0), '\0');
    EXPECT_EQ(at("ABC", -1), '\0');
    EXPECT_EQ(at("ABC", LONG_MAX), '\0');
    EXPECT_EQ(at("", 1), '\0');
}

TEST(TextPositions, TrimsUpperCaseRepeats) {
    EXPECT_EQ(trimRight("  A B  "), "  A B");
    EXPECT_EQ(trimLeft("  A B  "), "A B  ");
    EXPECT_EQ(trimRight("   "), "");
    EXPECT_EQ(trimLeft("   "), "");
    EXPECT_EQ(trimRight(""), "");
    EXPECT_EQ(upper("abz{~AZ09 \xe4"), "ABZ{~AZ09 \xe4"); // only the letters a-z change
    EXPECT_EQ(repeat('-', 3), "---");
    EXPECT_EQ(repeat('-', 0), "");
    EXPECT_EQ(repeat('-', -4), "");
}

TEST(TextPositions, RoundHalvesToEven) {
    const std::pair<double, long> cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},    {-0.5, 0},  {-1.5, -2},
        {-2.5, -2}, {2.49, 2},  {2.51, 3},  {-2.51, -3}, {0.0, 0},   {7.0, 7},
        {22.5, 22}, {27.5, 28}, {28.5, 28}, {33.5, 34},  {34.5, 34}, {16.5, 16},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(roundHalfEven(value), expected);
    }
}

TEST(TextPositions, RoundKeepsHugeInRange) {
    // Whole numbers far beyond any screen position still come back exact.
    EXPECT_EQ(roundHalfEven(5e15), 5'000'000'000'000'000L);
    EXPECT_EQ(roundHalfEven(-4e18), -4'000'000'000'000'000'000L);
    // Beyond the range of the result: the nearest value that can be held.
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<long>::max());
    EXPECT_EQ(roundHalfEven(-1e300), std::numeric_limits<long>::min());
    EXPECT_EQ(roundHalfEven(std::ldexp(1.0, 63)), std::numeric_limits<long>::max());
    EXPECT_EQ(roundHalfEven(-std::ldexp(1.0, 63)), std::numeric_limits<long>::min());
    // Not a number: 0, never undefined behaviour.
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
} // namespace brevane::text
