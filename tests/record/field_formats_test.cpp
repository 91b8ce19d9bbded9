/*
 * Checks the conversions that bring typed or received fields into their stored form, and the
 * message text built from such fields. Most cases are pairs of input and expected output, run
 * through parameterized suites or loops, and many of them pin down input that must come back
 * unchanged. The tests of the place of origin and of the built text work on a Marsgram that the
 * called function changes in place.
 */
#include <gtest/gtest.h>

#include "record/field_formats.h"
#include "record/nmat_one_text.h"

namespace brevane {
namespace {

struct Split {
    std::string place, first, second;
};

// A place longer than 18 characters is broken at a blank, which is dropped, or cut after 18
// characters when no usable blank exists.
class PlaceSplit : public ::testing::TestWithParam<Split> {};

TEST_P(PlaceSplit, SplitsWithinEighteen) {
    PlaceLines lines = splitPlace(GetParam().place);
    EXPECT_EQ(lines.first, GetParam().first) << GetParam().place;
    EXPECT_EQ(lines.second, GetParam().second) << GetParam().place;
}

// FORT LEONARD WOOD has 17 characters, so the blank after it is the break. The 20 letters without
// a blank are cut into 18 and 2, and a text of exactly 18 stays whole.
INSTANTIATE_TEST_SUITE_P(
    , PlaceSplit,
    ::testing::Values(Split{"FORT LEONARD WOOD MISSOURI", "FORT LEONARD WOOD", "MISSOURI"},
                      Split{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQR", "ST"},
                      Split{"EXACTLY EIGHTEEN C", "EXACTLY EIGHTEEN C", ""},
                      // A blank only at position 1 is no break point.
                      Split{" ABCDEFGHIJKLMNOPQRS", " ABCDEFGHIJKLMNOPQ", "RS"},
                      Split{"A BCDEFGHIJKLMNOPQRS", "A", "BCDEFGHIJKLMNOPQRS"},
                      Split{"CAMP FOSTER OKINAWA", "CAMP FOSTER", "OKINAWA"}, Split{"", "", ""}));

// A place that fits keeps the second line it has: a received FROM line
// with a known sender leaves the line that an earlier step set.
TEST(PlaceOfOrigin, OnlyTooLongSetsLine2) {
    // Both calls use the same object on purpose: the MISSOURI expected at the end is what the
    // first call left.
    Marsgram m;
    m.placeOfOrigin = "FORT LEONARD WOOD MISSOURI";
    splitPlaceOfOrigin(m);
    EXPECT_EQ(m.placeOfOrigin, "FORT LEONARD WOOD");
    EXPECT_EQ(m.placeOfOrigin2, "MISSOURI");
    m.placeOfOrigin = "BOSTON";
    splitPlaceOfOrigin(m);
    EXPECT_EQ(m.placeOfOrigin, "BOSTON");
    EXPECT_EQ(m.placeOfOrigin2, "MISSOURI");
}

struct Format {
    std::string answer, stored;
};

class StationPrefix : public ::testing::TestWithParam<Format> {};
TEST_P(StationPrefix, PrefixSuffixPlace) {
    EXPECT_EQ(withStationPrefix(GetParam().answer), GetParam().stored);
}
// Three or four letters followed by a place get the prefix. Two letters, a call without a place
// and one that already has the prefix stay as they are.
INSTANTIATE_TEST_SUITE_P(, StationPrefix,
                         ::testing::Values(Format{"ABC BOSTON", "NNN0ABC BOSTON"},
                                           Format{"ABCD BOSTON", "NNN0ABCD BOSTON"},
                                           Format{"AB BOSTON", "AB BOSTON"}, Format{"ABC", "ABC"},
                                           Format{"", ""}, Format{"NNN0ABC BOS", "NNN0ABC BOS"}));

class PhoneFormat : public ::testing::TestWithParam<Format> {};
TEST_P(PhoneFormat, SevenAndTenDigits) {
    EXPECT_EQ(formatPhone(GetParam().answer), GetParam().stored);
}
// Seven digits are split 3-4 and ten digits 3-3-4. Only a capital U becomes UNKNOWN, and a number
// that already has its hyphen is kept.
INSTANTIATE_TEST_SUITE_P(, PhoneFormat,
                         ::testing::Values(Format{"5551234", "555-1234"},
                                           Format{"6195551234", "(619) 555-1234"},
                                           Format{"U", "UNKNOWN"}, Format{"u", "u"},
                                           Format{"555-1234", "555-1234"}, Format{"", ""}));

TEST(ZipAndSsnFormats, NineGetHyphens) {
    // Only nine plain digits are regrouped, 5-4 for the ZIP code and 3-2-4 for the other; shorter
    // or already hyphenated text passes through.
    EXPECT_EQ(formatZip("921401234"), "92140-1234");
    EXPECT_EQ(formatZip("92140"), "92140");
    EXPECT_EQ(formatZip(""), "");
    EXPECT_EQ(formatSsn("123456789"), "123-45-6789");
    EXPECT_EQ(formatSsn("123-45-6789"), "123-45-6789");
    EXPECT_EQ(formatSsn("1234"), "1234");
}

TEST(RecruitSender, GetsPvtUnlessItHasIt) {
    // The check looks at the leading letters PVT alone, so PVTJONES counts as having the rank,
    // while PFC does not prevent a second one. An empty name still gets the rank and its blank.
    EXPECT_EQ(asRecruit("JOHN DOE"), "PVT JOHN DOE");
    EXPECT_EQ(asRecruit("PVT JOHN DOE"), "PVT JOHN DOE");
    EXPECT_EQ(asRecruit("PFC JOHN DOE"), "PVT PFC JOHN DOE");
    EXPECT_EQ(asRecruit("PVTJONES"), "PVTJONES");
    EXPECT_EQ(asRecruit(""), "PVT ");
}

TEST(ZipPlusFour, SampleCompanies) {
    // These literal values do not depend on the formula that the next test uses for its
    // expectations.
    const std::pair<std::pair<char, char>, const char*> samples[] = {
        {{'1', 'A'}, "5121"}, {{'2', 'F'}, "5132"}, {{'3', 'K'}, "5142"}, {{'3', 'M'}, "5144"}};
    for (const auto& [unit, suffix] : samples)
        EXPECT_EQ(zipPlusFourSuffix(unit.first, unit.second), suffix) << unit.first << unit.second;
    // None of these has a suffix: J is no company, E belongs to battalion 2, f is lower case, and
    // the last pair is two zero characters.
    for (const auto& [battalion, company] :
         {std::pair{'3', 'J'}, {'1', 'E'}, {'2', 'f'}, {'\0', '\0'}})
        EXPECT_EQ(zipPlusFourSuffix(battalion, company), "") << battalion << company;
}

// The companies run from A to M without J, four to a battalion; the
// suffixes count from 5121, up by one a company and by ten a battalion. No
// other pair of a digit and a capital has one.
TEST(ZipPlusFour, FourPerBattalion) {
    // A letter's index gives both parts: divided by 4 it gives the battalion, and the remainder is
    // the place within it.
    const std::string companies = "ABCDEFGHIKLM";
    for (char battalion = '0'; battalion <= '9'; ++battalion)
        for (char company = 'A'; company <= 'Z'; ++company) {
            const std::size_t at = companies.find(company);
            std::string expected;
            // For K the index is 9, so the battalion is 1 + 2 = 3 and the remainder 1, which gives
            // 5111 + 30 + 1 = 5142. The base is 5111 because battalions count from 1. The npos
            // test must come before the division.
            if (at != std::string::npos && battalion == static_cast<char>('1' + at / 4))
                expected = std::to_string(5111 + 10 * (battalion - '0') + static_cast<int>(at % 4));
            EXPECT_EQ(zipPlusFourSuffix(battalion, company), expected) << battalion << company;
        }
}

TEST(OrdinalEnding, FollowsLastCharacter) {
    // Only the last character counts, so 12 becomes 12ND. Text that ends in a letter is kept, so a
    // second pass changes nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1ST"}, {"2", "2ND"},   {"3", "3RD"},   {"4", "4TH"}, {"9", "9TH"},
        {"0", "0TH"}, {"12", "12ND"}, {"1ST", "1ST"}, {"A", "A"},   {"", ""}};
    for (const auto& [rtbn, ended] : cases)
        EXPECT_EQ(withOrdinalEnding(rtbn), ended) << rtbn;
}

TEST(NmatOneText, BuiltOnItsFiveLines) {
    Marsgram m;
    m.line(2) = "LEFT OVER";
    m.line(10) = "LEFT OVER";
    m.sender = "PVT JOHN DOE";
    m.ssn = "123-45-6789";
    m.platoon = "2061";
    m.company = "F";
    m.rtbn = "2ND";
    m.zipSuffix = "92140-5132";
    buildNmatOneText(m);
    EXPECT_EQ(m.line(1), "ARRIVED SAFELY MARINE CORPS RECRUIT DEPOT SAN DIEGO, CALIFORNIA.");
    EXPECT_EQ(m.line(3), "PVT JOHN DOE USMC 123-45-6789");
    EXPECT_EQ(m.line(4), "PLT 2061  F CO  2ND RTBN MCRD");
    EXPECT_EQ(m.line(5), "SAN DIEGO, CA. 92140-5132");
    EXPECT_EQ(m.line(7), "PLEASE REPLY VIA MILITARY AFFILIATE RADIO SYSTEM");
    for (int n : {2, 6, 8, 9, 10})
        EXPECT_EQ(m.line(n), "") << n;
}

} // namespace
} // namespace brevane
