/*
 * Checks that TrafficStream cuts bytes into lines and finds lines by key with the same result
 * however the bytes arrive. The tests wrap a string in TrafficBytes, which hands it out in reads
 * of a chosen size, and put a stream with a chosen buffer size on top. Plain splitting is compared
 * with files::splitLines, while searches are compared with lists written out by hand. A stream
 * only moves forward, apart from a line given to putBack, so each combination of sizes gets a new
 * source and a new stream.
 */
#include "traffic/traffic_stream.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/text_file.h"
#include "platform/headless/traffic_bytes.h"

namespace brevane {
namespace {

using namespace std::string_literals;

// Buffer sizes and read sizes that put every boundary somewhere else.
const std::pair<std::size_t, std::size_t> Shapes[] = {
    {64, 1}, {64, 7}, {64, 64}, {100, 33}, {TrafficStream::DefaultBufferSize, 1 << 20}};

// Reads to the end, so afterwards the stream has nothing left but its flags, which callers then
// check.
std::vector<std::string> allLines(TrafficStream& stream) {
    std::vector<std::string> lines;
    std::string line;
    while (stream.readLine(line))
        lines.push_back(line);
    return lines;
}

TEST(TrafficStream, SplitsLikeTheFileLayer) {
    // The entry with NUL needs the s suffix: converted from a plain literal, the string would stop
    // at the NUL and the bytes after it would go untested.
    const std::string contents[] = {
        "",
        "DE ABCD034\r\nR 221430Z DEC 26\r\n",
        "LF ONLY\nAND A LAST LINE WITHOUT END",
        "\n\n\r\n\r\r\n",
        "NUL\0INSIDE\x01\x1a\x7f\xff\r\nTAB\tHERE\n"s,
        "CR ALONE\rSTAYS\nLAST CR\r",
        std::string(150, 'X') + "\r\n" + std::string(70, 'Y'),
    };
    for (const std::string& content : contents)
        for (auto [bufferSize, chunk] : Shapes) {
            TrafficBytes bytes(content, chunk);
            TrafficStream stream(bytes, bufferSize);
            EXPECT_EQ(allLines(stream), files::splitLines(content))
                << '"' << content << "\" buffer " << bufferSize << " reads " << chunk;
            // Reaching the end of the data also makes readLine return false, but must not count as
            // a failure.
            EXPECT_FALSE(stream.failed());
        }
}

TEST(TrafficStream, KeepsStartOfLongLine) {
    const std::string content = std::string(10000, 'A') + "\r\nNEXT\n";
    TrafficBytes bytes(content, 999);
    TrafficStream stream(bytes, 64);
    std::vector<std::string> lines = allLines(stream);
    // Two lines, not more: what exceeds LongestLine is dropped up to the line end and doesn't come
    // back as further lines. The ASSERT also guards the indexing below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(TrafficStream::LongestLine, 'A'));
    EXPECT_EQ(lines[1], "NEXT");
    EXPECT_TRUE(stream.takeLongLine());
    EXPECT_FALSE(stream.takeLongLine()); // said once
}

TEST(TrafficStream, LongLineOnlyWhenCut) {
    const std::size_t longest = TrafficStream::LongestLine;
    // The limit counts text without its line end. With LongestLine characters plus CR LF, the CR
    // is one byte past the limit, yet nothing is cut; one more character of text sets the flag,
    // with or without a line end.
    const struct {
        std::string content;
        bool cut;
    } cases[] = {
        {std::string(longest, 'A') + "\r\n", false}, {std::string(longest, 'A') + "\n", false},
        {std::string(longest, 'A'), false},          {std::string(longest + 1, 'A') + "\r\n", true},
        {std::string(longest + 1, 'A'), true},
    };
    for (const auto& c : cases) {
        TrafficBytes bytes(c.content, 1000);
        TrafficStream stream(bytes, 64);
        // The lines themselves don't matter here, but the flag is only set by reading them.
        allLines(stream);
        EXPECT_EQ(stream.takeLongLine(), c.cut) << c.content.size();
    }
}

// A line handed back is read, or found, again before the rest.
TEST(TrafficStream, LineHandedBack) {
    const std::string content = "DE ONE\r\nR 1\r\nDE TWO\r\nR 2\r\n";
    TrafficBytes bytes(content, 5);
    TrafficStream stream(bytes, 64);
    std::string line;
    ASSERT_TRUE(stream.findLine("DE ONE", true, line));
    ASSERT_TRUE(stream.readLine(line));
    ASSERT_TRUE(stream.readLine(line));
    EXPECT_EQ(line, "DE TWO");
    // The source is already past this line, so the search below can find it only if findLine looks
    // at the line handed back first.
    stream.putBack(line);
    ASSERT_TRUE(stream.findLine("DE TWO", true, line));
    EXPECT_EQ(line, "DE TWO");
    stream.putBack(line);
    ASSERT_TRUE(stream.findLine("R ", false, line)); // passes over it
    EXPECT_EQ(line, "R 2");
    stream.putBack(line);
    EXPECT_EQ(allLines(stream), std::vector<std::string>{"R 2"});
}

struct FindCase {
    const char* name;
    std::string content;
    std::string key;
    // True means the line must equal the key, false that it must start with it. "DE ABCD0345" is
    // found for "DE ABCD034" only when this is false.
    bool wholeLine;
    std::vector<std::string> found; // every line found in turn
    std::string after;              // the line read after the last one found
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FindCase. Failures then show the case's name.
void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class FindLine : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindLine, Finds) {
    const FindCase& c = GetParam();
    for (auto [bufferSize, chunk] : Shapes) {
        TrafficBytes bytes(c.content, chunk);
        TrafficStream stream(bytes, bufferSize);
        std::vector<std::string> found;
        std::string line;
        std::string after;
        // The line read after each match is used up and not searched. For "DE ABCD" the first
        // match is followed by "DE ", the second by the end of the file.
        while (stream.findLine(c.key, c.wholeLine, line)) {
            found.push_back(line);
            // Without the clear, a match on the last line would leave the text from an earlier
            // round in after.
            if (!stream.readLine(after)) after.clear();
            // Stops a search that keeps finding the same line, so that it fails the comparison
            // instead of hanging.
            if (found.size() > 10) break;
        }
        EXPECT_EQ(found, c.found) << "buffer " << bufferSize << " reads " << chunk;
        EXPECT_EQ(after, c.after) << "buffer " << bufferSize << " reads " << chunk;
    }
}

// Near misses surround the real matches: a letter or a space before the key, a digit or a word
// after it, and a key cut short. The cases below depend on the order of these lines.
const std::string Traffic = "ZCZC\r\n"
                            "DE ABCD034\r\n"
                            "R 221430Z DEC 26\r\n"
                            "XDE ABCD034\r\n"
                            " DE ABCD034\r\n"
                            "DE ABCD0345\r\n"
                            "DE ABCD\r\n"
                            "DE \r\n"
                            "DE ABCD034 REPEAT\r\n"
                            "R 221430Z DEC 26 FLASH\r\n"
                            "DE ABCD\n";

INSTANTIATE_TEST_SUITE_P(
    P, FindLine,
    ::testing::Values(
        FindCase{"SevenCharacters",
                 Traffic,
                 "DE ABCD034",
                 false,
                 {"DE ABCD034", "DE ABCD0345", "DE ABCD034 REPEAT"},
                 "R 221430Z DEC 26 FLASH"},
        FindCase{"ShortKeyEndsTheLine", Traffic, "DE ABCD", true, {"DE ABCD", "DE ABCD"}, ""},
        FindCase{"EmptyNumber", Traffic, "DE ", true, {"DE "}, "DE ABCD034 REPEAT"},
        FindCase{"DateTimeGroup",
                 Traffic,
                 "R 221430Z DEC 26",
                 false,
                 {"R 221430Z DEC 26", "R 221430Z DEC 26 FLASH"},
                 "DE ABCD"},
        FindCase{"FirstLineOfTheFile", "DE X\nDE Y", "DE X", true, {"DE X"}, "DE Y"},
        FindCase{"LastLineWithoutEnd", "A\nDE X", "DE X", true, {"DE X"}, ""},
        FindCase{"LastLineCrIsNotAnEnd", "A\nDE X\r", "DE X", true, {}, ""},
        FindCase{"NulBeforeTheMatch", "A\0B\nDE X\0\nDE X\n"s, "DE X", true, {"DE X"}, ""},
        FindCase{"NotThere", Traffic, "DE WXYZ999", false, {}, ""},
        FindCase{"EmptyFile", "", "DE ", true, {}, ""}));

TEST(TrafficStream, FindsMatchAtAnyOffset) {
    // Lines of every length from 0 to 40, a match after each, so matches
    // fall on every offset of the buffer and of the reads.
    std::string content;
    // Length 0 gives an empty line before the first match, and 0 to 40 inclusive makes the 41
    // matches expected below.
    for (int length = 0; length <= 40; ++length)
        content += std::string(static_cast<std::size_t>(length), 'A') + "\nDE ABCD034\r\n";
    for (auto [bufferSize, chunk] : Shapes) {
        TrafficBytes bytes(content, chunk);
        TrafficStream stream(bytes, bufferSize);
        std::string line;
        int found = 0;
        while (stream.findLine("DE ABCD034", true, line))
            ++found;
        EXPECT_EQ(found, 41) << "buffer " << bufferSize << " reads " << chunk;
    }
}

// The wanted line does exist, starting at byte 203, beyond the 100 given to TrafficBytes. So false
// from findLine doesn't prove a line absent; failed() tells a broken read from a search that
// reached the end.
TEST(TrafficStream, FailedReadIsReported) {
    std::string content = "A\n" + std::string(200, 'B') + "\nDE X\n";
    TrafficBytes bytes(content, 16, 100);
    TrafficStream stream(bytes, 64);
    std::string line;
    EXPECT_FALSE(stream.findLine("DE X", true, line));
    EXPECT_TRUE(stream.failed());
}

} // namespace
} // namespace brevane
