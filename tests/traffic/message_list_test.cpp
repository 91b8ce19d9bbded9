/*
 * Checks how a traffic file becomes a list of messages and how the rows are read back from it. A
 * TrafficBytes serves the text from memory in reads of a chosen size, a TrafficStream buffers it,
 * and MessageList scans the stream. The full rows are then read from the bytes again, either one
 * at a time with rowAt or in a single pass with forEachRow, and both ways must agree. Traffic and
 * Rows belong together: a message added to one needs its row at the same place in the other.
 */
#include "traffic/message_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/headless/traffic_bytes.h"

namespace brevane {

// Found by the test framework in the namespace of the row.
void PrintTo(const MessageRow& row, std::ostream* os) {
    *os << '{' << row.number << '|' << row.dtg << '|' << row.addressee << '|' << row.city << '|'
        << row.repeat << '}';
}

namespace {

// One message of each kind the list must read, LF line ends.
const std::string Traffic = "ZCZC AB123\n"
                            "DE ABCD034\n" // clean
                            "R 221430Z DEC 26\n"
                            "FM SGT JOHN Q DOE FORT BRAGG NC/AAA1BBB\n"
                            "TO M/M JOHN DOE\n"
                            "12 ELM ST\n"
                            "SPRINGFIELD IL 62701\n"
                            "217-555-1234\n"
                            "UNCLAS\n"
                            "HELLO\n"
                            "BT\n"
                            "NNNN\n"
                            "DE ABCD035\n" // no R line
                            "FM JOHN DOE NORFOLK/X\n"
                            "TO MARY DOE\n"
                            "4 OAK AVE\n"
                            "DENVER CO 80202\n"
                            "UNK\n"
                            "UNCLAS\n"
                            "TEXT\n"
                            "NNNN\n"
                            "DE ABCD036\n" // no UNCLAS
                            "R 240800Z DEC 26\n"
                            "FM JANE DOE BOSTON/X\n"
                            "TO JANE SMITH\n"
                            "1 MAIN ST\n"
                            "BOSTON MA 02101\n"
                            "617-555-0000\n"
                            "ZNR\nZNR\nZNR\nZNR\n"
                            "TEXT NOT READ\n"
                            "NNNN\n"
                            "DE ABCD034\n" // the first one sent again
                            "R 221430Z DEC 26\n"
                            "FM SGT JOHN Q DOE FORT BRAGG NC/AAA1BBB\n"
                            "TO M/M JOHN DOE\n"
                            "12 ELM ST\n"
                            "SPRINGFIELD IL 62701\n"
                            "UNK\n"
                            "UNCLAS\n"
                            "NNNN\n"
                            "DE ABCD037  \n" // a tab and trailing blanks
                            "R 251200Z DEC 26  \n"
                            "TO JOE\tBLOGGS  \n"
                            "9 ELM ST\n"
                            "EL\tPASO TX 79901\n"
                            "UNK\n"
                            "UNCLAS\n"
                            "NNNN\n"
                            "DE ABCD035\n" // no R line again: not told a repeat
                            "TO MARY DOE\n"
                            "4 OAK AVE\n"
                            "DENVER CO 80202\n"
                            "UNCLAS\n"
                            "NNNN\n"
                            "DE ABCD034\n" // the same number, another group
                            "R 230900Z DEC 26\n"
                            "TO MARY DOE\n"
                            "UNCLAS\n"
                            "DE ABCD038\n" // the next DE line at once
                            "DE ABCD039\n"
                            "R 260100Z \"EC 26\n"
                            "TO AL ROE\n"
                            "1 A ST\n"
                            "AB CD 92140\n"
                            "UNK\n"
                            "UNCLAS\n"
                            "TEXT"; // the last line has no line end

// In file order, one row per DE line, even when the message breaks off. M/M is written out, a
// double quote turns into a single one, and "AB CD 92140" gives the city AB, with CD left out as
// the state. Trailing blanks go from the number and the group but stay in the addressee. Only the
// fourth row is a repeat: ABCD035 has no group to compare, and the later ABCD034 has a different
// one.
const std::vector<MessageRow> Rows = {
    {"ABCD034", "221430Z DEC 26", "MR. & MRS. JOHN DOE", "SPRINGFIELD", false},
    {"ABCD035", "", "MARY DOE", "DENVER", false},
    {"ABCD036", "240800Z DEC 26", "JANE SMITH", "BOSTON", false},
    {"ABCD034", "221430Z DEC 26", "MR. & MRS. JOHN DOE", "SPRINGFIELD", true},
    {"ABCD037", "251200Z DEC 26", "JOE\tBLOGGS  ", "EL\tPASO", false},
    {"ABCD035", "", "MARY DOE", "DENVER", false},
    {"ABCD034", "230900Z DEC 26", "MARY DOE", "", false},
    {"ABCD038", "", "", "", false},
    {"ABCD039", "260100Z 'EC 26", "AL ROE", "AB", false},
};

// Expects plain LF input; text that already had CR LF would end up with two CRs per line.
std::string withCrLf(const std::string& lf) {
    return std::regex_replace(lf, std::regex("\n"), "\r\n");
}

// Buffer sizes and read sizes that put every boundary somewhere else.
const std::pair<std::size_t, std::size_t> Shapes[] = {
    {64, 1}, {64, 7}, {100, 33}, {TrafficStream::DefaultBufferSize, 1 << 20}};

// Reads each row by its own rowAt call from the same bytes the list was built from. The list is
// complete by then, so moving about in the bytes cannot disturb the scan.
std::vector<MessageRow> rowsReadAgain(const std::string& content, std::size_t bufferSize,
                                      std::size_t chunk) {
    TrafficBytes bytes(content, chunk);
    TrafficStream stream(bytes, bufferSize);
    const MessageList list(stream);
    EXPECT_FALSE(list.failed());
    std::vector<MessageRow> rows;
    for (std::size_t i = 0; i < list.size(); ++i)
        rows.push_back(rowAt(bytes, list[i]));
    return rows;
}

std::vector<MessageRow> rowsInOnePass(const std::string& content) {
    TrafficBytes bytes(content, 1 << 20);
    TrafficStream stream(bytes);
    const MessageList list(stream);
    std::vector<MessageRow> rows;
    // A second source with reads of 13 bytes keeps the pass over the rows independent of where the
    // scan left the first one, and makes lines straddle the reads.
    TrafficBytes again(content, 13);
    forEachRow(again, list, [&](const MessageRow& row) { rows.push_back(row); });
    return rows;
}

TEST(MessageList, RowsOfEachKindOfMessage) {
    // Both line ends must give the very same rows, so no CR may be left at the end of a field such
    // as the addressee, whose trailing blanks are kept.
    for (const std::string& content : {Traffic, withCrLf(Traffic)}) {
        for (auto [bufferSize, chunk] : Shapes)
            EXPECT_EQ(rowsReadAgain(content, bufferSize, chunk), Rows)
                << "buffer " << bufferSize << " reads " << chunk;
        EXPECT_EQ(rowsInOnePass(content), Rows);
    }
}

// A lone CR is no line end for the searches, so a file of CR line ends is
// one line: only a message at its very start is found, with what that
// line gives.
TEST(MessageList, CrOnlyFileIsOneLine) {
    // Cutting the text at the first "DE " drops the ZCZC line, so that the single long line begins
    // with a message.
    const std::string crOnly =
        std::regex_replace(Traffic.substr(Traffic.find("DE ")), std::regex("\n"), "\r");
    EXPECT_EQ(rowsInOnePass(crOnly), (std::vector<MessageRow>{{"ABCD034", "", "", "", false}}));
    // With the ZCZC line still in front, the one line does not start with DE and nothing is found.
    EXPECT_TRUE(rowsInOnePass(std::regex_replace(Traffic, std::regex("\n"), "\r")).empty());
    EXPECT_TRUE(rowsInOnePass("").empty());
}

TEST(MessageList, CutLineKeepsWhatIsRead) {
    const std::string longName(6000, 'X');
    // Both the DE line and the TO line are made thousands of characters long, with ordinary lines
    // between and after them. The scan has to drop the rest of a cut line and find the next line's
    // true start, or the later fields and the second message would be lost.
    const std::string content = "DE " + std::string(5000, '1') + "\nR 010000Z JAN 27\nTO " +
                                longName + "\n1 A ST\nAB CD 92140\nUNK\nUNCLAS\nNNNN\n" +
                                "DE ABCD040\nR 020000Z JAN 27\n";
    const std::vector<MessageRow> rows = rowsInOnePass(content);
    // The checks below index both rows, so the test must stop here if one is missing.
    ASSERT_EQ(rows.size(), 2u);
    // Of the 5000 digits, the number keeps the first seven.
    EXPECT_EQ(rows[0].number, "1111111");
    EXPECT_EQ(rows[0].dtg, "010000Z JAN 27");
    // The limit counts the whole line, and "TO " uses three of its characters, which leaves
    // LongestLine - 3 for the name.
    EXPECT_EQ(rows[0].addressee, longName.substr(0, TrafficStream::LongestLine - 3));
    EXPECT_EQ(rows[0].city, "AB");
    EXPECT_EQ(rows[1].number, "ABCD040");
    // A 64-byte buffer, far shorter than the long lines, must cut them at the same place.
    EXPECT_EQ(rowsReadAgain(content, 64, 5), rows);
}

TEST(MessageList, ReadFailureKeepsFirst) {
    // Reads give one byte each and fail two characters into the third DE line, before its number.
    // The two messages ahead of it must stay in the list, with failed() telling that it is
    // incomplete.
    TrafficBytes bytes(Traffic, 1, static_cast<long>(Traffic.find("DE ABCD036")) + 2);
    TrafficStream stream(bytes, 64);
    const MessageList list(stream);
    EXPECT_TRUE(list.failed());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].number(), "ABCD035");
}

TEST(MessageList, TypeAheadFindsFirst) {
    TrafficBytes bytes(Traffic, 1 << 20);
    TrafficStream stream(bytes);
    const MessageList list(stream);
    // The typed text is matched against the start of the number or of the group, and the index of
    // the first match is returned, or size() when there is none. "24" finds 240800Z at index 2,
    // while "2514" fails because the group there goes on as 251200Z. "ABCD0377" is longer than the
    // number it resembles. The quote in "260100Z 'E" is the single one the row shows, not the
    // double one in the file.
    const struct {
        std::string typed;
        std::size_t found;
    } cases[] = {
        {"", 0},
        {"ABCD03", 0},
        {"ABCD036", 2},
        {"ABCD0377", list.size()},
        {"24", 2},
        {"2514", list.size()},
        {"230900Z", 6},
        {"260100Z 'E", 8},
        {"X", list.size()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.findPrefix(c.typed), c.found) << '"' << c.typed << '"';
}

TEST(MessageList, MarkSaysRepeatFirst) {
    // The blank between the words appears only when there are both a repeat and a mark from
    // elsewhere.
    EXPECT_EQ(markText(false, ""), "");
    EXPECT_EQ(markText(false, "SAVED"), "SAVED");
    EXPECT_EQ(markText(true, ""), "REPEAT");
    EXPECT_EQ(markText(true, "PRINTED"), "REPEAT PRINTED");
}

// Many messages: the repeat table grows while keeping every mark.
TEST(MessageList, RepeatsAmongManyMessages) {
    std::string content;
    // The second round writes the same 3000 pairs of number and group again. Index 3005, for
    // instance, is N5 with 100005Z JAN 27, just like index 5, so exactly the indexes from 3000 on
    // are repeats.
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < 3000; ++n)
            content +=
                "DE N" + std::to_string(n) + "\nR " + std::to_string(100000 + n) + "Z JAN 27\n";
    TrafficBytes bytes(content, 1 << 20);
    TrafficStream stream(bytes);
    const MessageList list(stream);
    ASSERT_EQ(list.size(), 6000u);
    for (std::size_t i = 0; i < list.size(); ++i)
        ASSERT_EQ(list[i].repeat, i >= 3000) << i;
}

} // namespace
} // namespace brevane
