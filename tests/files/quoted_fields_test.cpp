/*
 * Checks reading comma-separated fields, quoted or bare, and writing them so that they read back
 * unchanged. One reader walks through the content, each call taking the next field as text or as
 * an integer and returning false once nothing is left. The writer tests feed joined lines back
 * into the reader, so the two sides are held to the same rules.
 */
#include "files/quoted_fields.h"

#include <gtest/gtest.h>

namespace brevane::files {
namespace {

using namespace std::string_literals;

// Counts fields as well as reading them: the size of the result shows whether a trailing comma or
// line end made one more.
std::vector<std::string> allTextFields(std::string_view content) {
    FieldReader reader(content);
    std::vector<std::string> fields;
    std::string field;
    while (reader.readText(field))
        fields.push_back(field);
    return fields;
}

std::string shown(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\r')
            out += "<CR>";
        else if (c == '\n')
            out += "<LF>";
        else if (c == '\0')
            out += "<NUL>";
        else
            out += c;
    }
    return out;
}

struct TextCase {
    std::string content;
    std::vector<std::string> fields;
};

TEST(FieldReader, TextFollowsQuoteRules) {
    // After a closing quote everything up to the next comma is dropped, so "A"junk gives A. A
    // comma at the very end opens no further field, but a lone line end gives one empty field. The
    // s suffix keeps the bytes after a NUL, where a plain literal would stop.
    const TextCase cases[] = {
        {R"("A","B,C",D)", {"A", "B,C", "D"}},
        {R"(  "A",   B)", {"A", "B"}},
        {R"("",,"")", {"", "", ""}},
        {R"("A"junk,"B")", {"A", "B"}},
        {R"("A"  ,B)", {"A", "B"}},
        {"A\r\nB\nC\rD", {"A", "B", "C", "D"}},
        {"\"A\"\r\n\"B\"\r\n", {"A", "B"}},
        {"\"TWO\r\nLINES\",X", {"TWO\r\nLINES", "X"}},
        {R"("never closed, to the end)", {"never closed, to the end"}},
        {"", {}},
        {"   ", {}},
        {R"("A",)", {"A"}},
        {"\r\n", {""}},
        {"A\0B,\"C\0D\"\r\n"s, {"A\0B"s, "C\0D"s}},
        {"\xff\x01\x7f,\x80", {"\xff\x01\x7f", "\x80"}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE("content: " + shown(c.content));
        EXPECT_EQ(allTextFields(c.content), c.fields);
    }
}

struct NumberCase {
    std::string content;
    int value;
};

TEST(FieldReader, NumbersRoundHalfToEven) {
    // 2.5 and 3.5 lie halfway and go to the even neighbours 2 and 4, while 2.5000001 is past the
    // half and gives 3. Reading stops at the first character that does not fit, so 1e3 is 1.
    // Results are held within -32768 to 32767.
    const NumberCase cases[] = {
        {"7", 7},
        {"  -3", -3},
        {"+4", 4},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"0.5", 0},
        {"1.5", 2},
        {"2.4999", 2},
        {"2.51", 3},
        {"2.5000001", 3},
        {".6", 1},
        {"1.", 1},
        {"12abc", 12},
        {"1e3", 1},
        {"abc", 0},
        {"-", 0},
        {",", 0},
        {"\"9\"", 9},
        {"40000", 32767},
        {"-40000", -32768},
        {"32767.5", 32767},
        {"-32768.5", -32768},
        {"99999999999999999999999999", 32767},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE("content: " + c.content);
        FieldReader reader(c.content);
        // No case expects this value, so a call that returns true without storing anything is
        // noticed.
        int value = 12345;
        ASSERT_TRUE(reader.readInteger(value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(FieldReader, PastTheEndLeavesTarget) {
    FieldReader reader("\"A\",7\r\n");
    std::string text = "old";
    int number = 99;
    ASSERT_TRUE(reader.readText(text));
    ASSERT_TRUE(reader.readInteger(number));
    EXPECT_EQ(text, "A");
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(reader.readText(text));
    EXPECT_FALSE(reader.readInteger(number));
    EXPECT_EQ(text, "A");
    EXPECT_EQ(number, 7);
}

TEST(FieldWriter, JoinedFieldsReadBack) {
    const std::vector<std::string> texts = {"SAN DIEGO, CA", "", "A\0B"s, "  LEADING"};
    std::vector<std::string> fields;
    for (const std::string& text : texts)
        fields.push_back(files::quoted(text));
    fields.push_back("-12");
    const std::string line = joinFields(fields);
    EXPECT_EQ(line, "\"SAN DIEGO, CA\",\"\",\"A\0B\",\"  LEADING\",-12"s);

    FieldReader reader(line);
    for (const std::string& text : texts) {
        std::string field;
        ASSERT_TRUE(reader.readText(field));
        EXPECT_EQ(field, text);
    }
    int number = 0;
    ASSERT_TRUE(reader.readInteger(number));
    EXPECT_EQ(number, -12);
}

// A double quote inside a text would close the field early, so it is written as an apostrophe: A"B
// comes back as A'B, and C is still the second field.
TEST(FieldWriter, QuoteCannotShiftFields) {
    EXPECT_EQ(files::quoted("SAY \"HI\""), "\"SAY 'HI'\"");
    EXPECT_EQ(allTextFields(joinFields({files::quoted("A\"B"), files::quoted("C")})),
              (std::vector<std::string>{"A'B", "C"}));
}

} // namespace
} // namespace brevane::files
