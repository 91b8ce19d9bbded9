/*
 * Checks the lookup of two-letter location codes and the rewriting of a place of origin that ends
 * in one. The lookup is tested alone, with samples and then with every pair of capitals.
 * expandLocation then runs on a message fixture, which supplies the Marsgram, the program state
 * and the message output. A successful expansion moves the full place into the state's input line
 * and clears both origin fields; otherwise those fields must stay as they were.
 */
#include "traffic/location_expansion.h"

#include <gtest/gtest.h>

#include "message/message_fixture.h"

namespace brevane {
namespace {

TEST(LocationName, SampleCodes) {
    const std::pair<const char*, const char*> samples[] = {{"OA", "OKINAWA"},
                                                           {"RP", "REP. OF PHILIPPINES"},
                                                           {"AT", "ANTARCTICA"},
                                                           {"PN", "PANAMA"},
                                                           {"SP", "SPAIN"}};
    for (const auto& [code, name] : samples)
        EXPECT_EQ(locationName(code), name) << code;
    // The match is exact: lower case, a wrong length or a leading blank gives an empty name, not
    // an error. Trimming is therefore up to the caller.
    for (const char* unknown : {"oa", "XX", "O", "OAX", " OA", ""})
        EXPECT_EQ(locationName(unknown), "") << unknown;
}

// Of all two-letter codes in capitals, just the fourteen overseas places
// are known, each with a place name in capitals.
TEST(LocationName, KnownCodesAmongAllPairs) {
    // Collecting the hits in loop order gives an alphabetical list that does not depend on the
    // table's own order. A code added or removed shows up as a difference in this one string.
    std::string known;
    for (char first = 'A'; first <= 'Z'; ++first)
        for (char second = 'A'; second <= 'Z'; ++second) {
            const std::string code{first, second};
            const std::string_view name = locationName(code);
            if (name.empty()) continue;
            known += code + " ";
            EXPECT_EQ(name.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos)
                << code;
        }
    EXPECT_EQ(known, "AA AP AT CU GU IC JA OA PN PR RK RP SI SP ");
}

// An empty expanded covers two outcomes, told apart by warned: no known code at the end, which is
// silent, or a result that is too long, which is reported.
struct ExpansionCase {
    const char* name;
    std::string place;
    std::string place2;
    std::string expanded; // empty when nothing changes
    bool warned;
};

void PrintTo(const ExpansionCase& c, std::ostream* os) {
    *os << c.name;
}

class ExpandLocation : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(ExpandLocation, Code) {
    const ExpansionCase& c = GetParam();
    MessageFixture f;
    f.marsgram.placeOfOrigin = c.place;
    f.marsgram.placeOfOrigin2 = c.place2;
    const bool expanded = expandLocation(f.marsgram, f.state, f.ui.messages);

    EXPECT_EQ(f.warnings(), c.warned ? 1 : 0);
    if (c.warned) {
        EXPECT_EQ(f.state.windowLines[0], "Expanded location too long!");
    }
    // A refusal must leave both fields exactly as given, untrimmed blanks included, as the case
    // made of blanks shows.
    if (c.expanded.empty()) {
        EXPECT_FALSE(expanded);
        EXPECT_EQ(f.marsgram.placeOfOrigin, c.place);
        EXPECT_EQ(f.marsgram.placeOfOrigin2, c.place2);
    } else {
        EXPECT_TRUE(expanded);
        EXPECT_EQ(f.state.inputLine, c.expanded);
        EXPECT_EQ(f.marsgram.placeOfOrigin, "");
        EXPECT_EQ(f.marsgram.placeOfOrigin2, "");
    }
}

// The limit is 40 characters for the expanded place. 32 plus " OKINAWA" is exactly 40 and fits; 33
// makes 41 and is refused. 27 plus " REP. OF PHILIPPINES" makes 47. The parentheses matter: braces
// would build a two-character string.
const std::string Rest22(22, 'K'), Rest27(27, 'P'), Rest32(32, 'O'), Rest33(33, 'O');

// Both fields are joined with a blank, and the code must be the last word: "FOSTEROA" and "OA
// CAMP" do not count. The lambda turns the case name into the test name, so names must be unique
// and free of blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    , ExpandLocation,
    ::testing::Values(
        ExpansionCase{"CodeOnSecondLine", "CAMP FOSTER", "OA", "CAMP FOSTER OKINAWA", false},
        ExpansionCase{"CodeInFirstLine", "CAMP FOSTER OA", "", "CAMP FOSTER OKINAWA", false},
        ExpansionCase{"PlaceIsOnlyACode", "RP", "", "REP. OF PHILIPPINES", false},
        ExpansionCase{"CodeOnLineTwo", "", "SP", "SPAIN", false},
        ExpansionCase{"TrimsBlanksFirst", "CAMP FOSTER", "OA ", "CAMP FOSTER OKINAWA", false},
        ExpansionCase{"LaterTableEntry", "CAMP CASEY", "RK", "CAMP CASEY REP. OF KOREA", false},
        ExpansionCase{"TwentyFiveFits", Rest22, "RK", Rest22 + " REP. OF KOREA", false},
        ExpansionCase{"ExactlyFortyFits", Rest32 + " OA", "", Rest32 + " OKINAWA", false},
        ExpansionCase{"FortyOneRefused", Rest33 + " OA", "", "", true},
        ExpansionCase{"FortySevenFails", Rest27, "RP", "", true},
        ExpansionCase{"CodeWithoutBlank", "CAMP FOSTEROA", "", "", false},
        ExpansionCase{"LowerCaseCode", "CAMP FOSTER", "oa", "", false},
        ExpansionCase{"UnknownCode", "CAMP FOSTER", "XX", "", false},
        ExpansionCase{"CodeNotLastWord", "OA CAMP", "", "", false},
        ExpansionCase{"OneCharacter", "A", "", "", false},
        ExpansionCase{"EmptyPlace", "", "", "", false},
        ExpansionCase{"BlanksOnly", "   ", "  ", "", false}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace brevane
