#include "files/line_reader.h"

#include <gtest/gtest.h>

#include "files/text_file.h"
#include "support/bytes_in_pieces.h"

namespace brevane::files {
namespace {

using testing::bytesInPieces;
using Line = LineReader::Line;

// Every line the reader gives, "!" for one too long, and how it ended.
std::vector<std::string> linesRead(LineReader& reader, Line& last) {
    std::vector<std::string> lines;
    std::string line;
    while ((last = reader.next(line)) == Line::Read || last == Line::TooLong)
        lines.push_back(last == Line::Read ? line : "!");
    return lines;
}

TEST(LineReader, SplitsAsTheFileLayer) {
    const char* contents[] = {
        "", "\r\n", "A", "A\r\nB\nC", "A\r\n\r\nB\r\n", "A\rB\r\n", "A\r", "\r\r\n", "\n\n",
    };
    for (const char* content : contents) {
        for (std::size_t buffer : {1, 2, 3, 64}) {
            SCOPED_TRACE(::testing::Message() << '"' << content << "\" buffer " << buffer);
            LineReader reader(bytesInPieces(content, 64), 64, buffer);
            Line last{};
            EXPECT_EQ(linesRead(reader, last), splitLines(content));
            EXPECT_EQ(last, Line::End);
            std::string line = "LEFT";
            EXPECT_EQ(reader.next(line), Line::End);
            EXPECT_EQ(line, "");
        }
    }
}

// The longest line is counted without its line end; a longer one is
// passed over whole and the lines after it read as usual.
TEST(LineReader, PassesOverTooLongLines) {
    const struct {
        const char* content;
        std::vector<std::string> lines;
    } cases[] = {
        {"ABCD\r\nABCDE\r\nXY\r\n", {"ABCD", "!", "XY"}},
        {"ABCDEFGHIJKLMNOP\nXY", {"!", "XY"}},
        {"ABCD\r", {"!"}}, // a CR without LF belongs to the line
        {"ABCDE", {"!"}},
    };
    for (const auto& c : cases) {
        for (std::size_t piece : {1, 3, 64}) {
            SCOPED_TRACE(::testing::Message() << c.content << " piece " << piece);
            LineReader reader(bytesInPieces(c.content, piece), 4, 3);
            Line last{};
            EXPECT_EQ(linesRead(reader, last), c.lines);
            EXPECT_EQ(last, Line::End);
        }
    }
}

TEST(LineReader, FailedReadEndsTheLines) {
    LineReader reader(bytesInPieces("A\r\nB", 2, true), 64, 8);
    Line last{};
    EXPECT_EQ(linesRead(reader, last), std::vector<std::string>{"A"});
    EXPECT_EQ(last, Line::Failed);
    std::string line;
    EXPECT_EQ(reader.next(line), Line::Failed);
}

} // namespace
} // namespace brevane::files
