/*
 * Feeds PrintFileReader whole, damaged and blank lines, from memory and from a file, and checks
 * which records it gives out and how many it skips. sendersRead() drains the reader and marks with
 * a plus each sender that had another record after it, so one comparison covers both the order and
 * the look-ahead.
 */
#include "saved/print_file_reader.h"

#include <gtest/gtest.h>

#include "files/file_errors.h"
#include "saved_fixture.h"
#include "support/bytes_in_pieces.h"

namespace brevane::testing {
namespace {

// The line has no ending of its own, so each case can choose CR LF, a bare LF or none.
std::string record(const std::string& sender) {
    Marsgram m = sampleMarsgram();
    m.sender = sender;
    return savedRecordLine(m);
}

// The senders of the whole records in turn, each with whether another
// followed it when it was taken.
std::vector<std::string> sendersRead(PrintFileReader& reader) {
    std::vector<std::string> senders;
    SavedFields fields;
    // hasMore() is asked after next(), so it speaks of the record following the one just taken.
    // Field 2 is the sender.
    while (reader.next(fields))
        senders.push_back(fields[2] + (reader.hasMore() ? " +" : ""));
    return senders;
}

TEST(PrintFileReader, SkipsDamagedRecords) {
    const std::string tooLong(PrintFileReader::LongestRecordLine + 1, 'X');
    const struct {
        std::string content;
        std::vector<std::string> senders;
        int skipped;
    } cases[] = {
        {"", {}, 0},
        {" \r\n\t\r\n", {}, 0},
        {record("A") + "\r\n" + record("B") + "\n" + record("C"), {"A +", "B +", "C"}, 0},
        {record("A") + "\r\n\"SHORT\"\r\n" + record("B") + "\r\n,,\r\n", {"A +", "B"}, 2},
        {"\"SHORT\"\r\n\r\n" + record("A") + "\r\n", {"A"}, 1},
        {tooLong + "\r\n" + record("A") + "\r\n", {"A"}, 1},
        {"\"SHORT\"", {}, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        PrintFileReader reader;
        reader.start(bytesInPieces(cases[i].content, 100));
        // Before the first next(), hasMore() must already see past damaged lines to a whole
        // record. Blank lines are not counted as skipped, and the last record has no plus even if
        // a damaged line follows.
        EXPECT_EQ(reader.hasMore(), !cases[i].senders.empty());
        EXPECT_EQ(sendersRead(reader), cases[i].senders);
        EXPECT_EQ(reader.skipped(), cases[i].skipped);
        EXPECT_FALSE(reader.failed());
    }
}

TEST(PrintFileReader, FailedReadStops) {
    PrintFileReader reader;
    reader.start(bytesInPieces(record("A") + "\r\n" + record("B"), 100, true));
    // B has no line ending before the failure and is not given out, so A carries no plus.
    EXPECT_EQ(sendersRead(reader), std::vector<std::string>{"A"});
    EXPECT_TRUE(reader.failed());
}

TEST(PrintFileReader, OpensAFileAfresh) {
    TempDirectory dir;
    PrintFileReader reader;
    EXPECT_EQ(reader.open(dir / "MARSGRAM.LIS"), files::FileNotFound);
    EXPECT_FALSE(reader.hasMore());
    dir.write("MARSGRAM.LIS", record("A") + "\r\n\"SHORT\"\r\n" + record("B") + "\r\n");
    // The reader that failed to open the missing file is used again, and the second pass must
    // start over at the first record.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(reader.open(dir / "MARSGRAM.LIS"), files::NoError);
        EXPECT_EQ(sendersRead(reader), (std::vector<std::string>{"A +", "B"}));
        EXPECT_EQ(reader.skipped(), 1); // counted for each pass alone
    }
}

} // namespace
} // namespace brevane::testing
