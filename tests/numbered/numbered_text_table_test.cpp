#include "numbered/numbered_text_table.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace brevane {
namespace {

// Numbers in words as the references write them, worked out here rather
// than read from the table.
std::string inWords(int n) {
    static const char* units[] = {"",        "ONE",     "TWO",       "THREE",    "FOUR",
                                  "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                                  "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                                  "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
    static const char* tens[] = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                 "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
    if (n < 20) return units[n];
    // From 20 up the words come from both arrays: 64 gives SIXTY from tens[6] and FOUR from
    // units[4]. 20 stays TWENTY, without a trailing blank that the exact lookup would reject.
    std::string words = tens[n / 10];
    if (n % 10 != 0) words += std::string(" ") + units[n % 10];
    return words;
}

// The gaps up to ARL 68: five single numbers, 27 to 45 and 47 to 51 make 29, which leaves 39 known
// ARL numbers, 46 among them.
std::set<int> missingArlNumbers() {
    std::set<int> missing{7, 11, 17, 66, 67};
    for (int n = 27; n <= 45; ++n)
        missing.insert(n);
    for (int n = 47; n <= 51; ++n)
        missing.insert(n);
    return missing;
}

TEST(TextTable, HoldsExactlyKnownNumbers) {
    const std::set<int> missingArl = missingArlNumbers();
    for (int n = 1; n <= 99; ++n) {
        for (const std::string keyword : {"NMAT", "ARL"}) {
            bool known = keyword == "NMAT" ? n <= 12 : n <= 68 && !missingArl.contains(n);
            std::string digits = keyword + " " + std::to_string(n);
            std::string words = keyword + " " + inWords(n);
            SCOPED_TRACE(digits);
            auto byDigits = lookUpNumberedText(digits);
            auto byWords = lookUpNumberedText(words);
            // Settles for both forms whether an entry exists, before either optional is
            // dereferenced below.
            ASSERT_EQ(byDigits.has_value(), known);
            ASSERT_EQ(byWords.has_value(), known);
            if (!known) continue;
            EXPECT_EQ(byDigits->wording, byWords->wording);
            EXPECT_EQ(byDigits->digitForm, digits);
            EXPECT_EQ(byDigits->wordForm, words);
        }
    }
}

TEST(TextTable, NmatFirstThenArlByNumber) {
    for (std::size_t i = 0; i < NumberedTextTable.size(); ++i) {
        SCOPED_TRACE(std::string(NumberedTextTable[i].digitForm));
        EXPECT_EQ(NumberedTextTable[i].digitForm.starts_with("NMAT "), i < 12);
        // Entry 12 is the first ARL one, where the numbering starts over, so it is not compared
        // with the NMAT entry before it. Elsewhere the strict less-than also rules out duplicates.
        if (i > 0 && i != 12) {
            auto number = [](std::string_view form) {
                return std::stoi(std::string(form.substr(form.find(' ') + 1)));
            };
            EXPECT_LT(number(NumberedTextTable[i - 1].digitForm),
                      number(NumberedTextTable[i].digitForm));
        }
    }
}

TEST(TextTable, PlacesCountTheMarks) {
    std::size_t longest = 0;
    for (const NumberedText& entry : NumberedTextTable) {
        SCOPED_TRACE(std::string(entry.digitForm));
        int marks = 0;
        // The search resumes five characters on, so no mark is counted twice: ARL 65 has two and
        // gives 2.
        for (std::size_t at = entry.wording.find("?????"); at != std::string_view::npos;
             at = entry.wording.find("?????", at + 5))
            ++marks;
        EXPECT_EQ(entry.places, marks);
        longest = std::max(longest, entry.wording.size());
    }
    EXPECT_EQ(longest, 153u);
    EXPECT_EQ(lookUpNumberedText("ARL 22")->wording.size(), 153u);
}

// Leading blanks belong to a wording: NMAT 8 starts with two, ARL 64 with none.
TEST(TextTable, WordingsAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"NMAT 8", "  ARRIVED SAFELY OKINAWA."},
        {"NMAT EIGHT", "  ARRIVED SAFELY OKINAWA."},
        {"ARL 64", "ARRIVED SAFELY AT ?????."},
        {"ARL 24",
         "EVACUATION OF RESIDENTS FROM THIS AREA URGENTLY NEEDED.  ADVISE PLANS FOR HELP."},
        {"ARL FOURTEEN",
         "  SITUATION HERE BECOMING CRITGICAL.  LOSSES AND DAMAGE FROM ????? INCREASING."},
        {"ARL 65", "  ARRIVING ????? ON ?????.  PLEASE ARRANGE TO MEET ME THERE."},
    };
    for (const auto& [reference, wording] : cases) {
        SCOPED_TRACE(reference);
        auto found = lookUpNumberedText(reference);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->wording, wording);
    }
    EXPECT_EQ(lookUpNumberedText("ARL SIXTY FIVE")->places, 2);
}

// The lookup tidies nothing: a full stop, a leading zero, lower case or an extra blank each make
// it miss.
TEST(TextTable, MatchesOnlyTheExactForm) {
    for (const char* reference :
         {"ARL 64.", "ARL 064", "arl 64", "ARL  64", "ARL SIXTY  FOUR", "ARL 64 ", "ARL FORTY",
          "ARL 40", "NMAT 13", "NMAT THIRTEEN", "ARL", "", "ARL SIXTYFOUR", "NMAT 1X"}) {
        SCOPED_TRACE(reference);
        EXPECT_FALSE(lookUpNumberedText(reference).has_value());
    }
}

} // namespace
} // namespace brevane
