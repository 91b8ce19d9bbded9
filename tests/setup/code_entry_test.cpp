#include "setup/code_entry.h"

#include <gtest/gtest.h>

namespace brevane {
namespace {

struct EntryCase {
    const char* typed;
    std::optional<std::string> code; // nothing: refused
    const char* shown;               // the item screen's form of the code
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << "typed \"" << c.typed << '"';
}

class CodeEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CodeEntry, ParseAndShow) {
    const EntryCase& c = GetParam();
    std::optional<std::string> code = parseCodeEntry(c.typed);
    ASSERT_EQ(code, c.code);
    if (code) {
        EXPECT_EQ(codeDisplayText(*code), c.shown);
    }
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeEntry,
    ::testing::Values(
        EntryCase{"27 \"E\"", "\x1b"s + "E", " 27 \"E\""}, EntryCase{"27 4", "\x1b\x04"s, " 27 4"},
        EntryCase{"", ""s, "<BLANK>"}, EntryCase{"   ", ""s, "<BLANK>"},
        EntryCase{"  27   64  ", "\x1b@"s, " 27 \"@\""},
        EntryCase{"0 255 026", "\0\xff\x1a"s, " 0 255 26"},
        // Byte 26 is stored like any other byte.
        EntryCase{"26", "\x1a"s, " 26"}, EntryCase{"\"ABC", "ABC"s, " \"ABC\""}, // no closing quote
        EntryCase{"\"", ""s, "<BLANK>"}, EntryCase{"\"\"", ""s, "<BLANK>"},
        // A quoted run is broken by bytes shown as numbers: blank, ! and ".
        EntryCase{"\"A 32 33 \"B", "A !B"s, " \"A\" 32 33 \"B\""},
        EntryCase{"\"~ 127 \"#", "~\x7f#"s, " \"~\" 127 \"#\""},
        EntryCase{"00000000000000027", "\x1b"s, " 27"}, EntryCase{"256", std::nullopt, ""},
        EntryCase{"27 E", std::nullopt, ""}, EntryCase{"2A", std::nullopt, ""},
        EntryCase{"-1", std::nullopt, ""}, EntryCase{"99999999999999999999", std::nullopt, ""},
        // The double quote cannot be stored: by number or inside a text.
        EntryCase{"34", std::nullopt, ""}, EntryCase{"0034", std::nullopt, ""},
        EntryCase{"\"A\"B", std::nullopt, ""}, EntryCase{"\"\"\"", std::nullopt, ""}));

TEST(CodeDisplay, NumbersOutsideTheRun) {
    for (int b = 0; b < 256; ++b) {
        std::string shown = codeDisplayText(std::string(1, static_cast<char>(b)));
        std::string expected = " ";
        expected += b >= 35 && b <= 126 ? "\""s + static_cast<char>(b) + "\"" : std::to_string(b);
        EXPECT_EQ(shown, expected) << b;
    }
}

TEST(CodeDisplay, ReadsBackAsTyped) {
    // What the item screen shows can be typed again and gives the same code,
    // for every byte the notation can hold.
    std::string code;
    for (int b = 0; b < 256; ++b)
        if (b != 34) code += static_cast<char>(b);
    EXPECT_EQ(parseCodeEntry(codeDisplayText(code)), code);
}

} // namespace
} // namespace brevane
