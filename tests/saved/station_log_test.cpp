#include <gtest/gtest.h>

#include "saved/station_log_entry.h"
#include "saved/station_log_index.h"
#include "saved_fixture.h"

namespace brevane::testing {
namespace {

LogEntry entry(LogAction action, std::string number, std::string dtg,
               std::string destination = "MG012.TXT", std::string date = "1530 02 JAN 27 PST") {
    Marsgram m = sampleMarsgram();
    m.dateTimeGroup = dtg;
    return {std::move(date),
            action,
            {std::move(number), std::move(dtg)},
            m.addresseeName,
            std::move(destination),
            savedFieldsOf(m)};
}

std::string lineOf(const LogEntry& e) {
    return logEntryLine(e);
}

TEST(LogEntry, LineReadsBackWhole) {
    const LogEntry written = entry(LogAction::PrintedFileRun, "ABCD034", "221430Z DEC 26", "LPT1");
    const std::string line = lineOf(written);
    EXPECT_TRUE(line.starts_with("\"1530 02 JAN 27 PST\",\"PRINTED FILE RUN\",\"ABCD034\","
                                 "\"221430Z DEC 26\",\"MARY DOE\",\"LPT1\",\"221430Z DEC 26\","));
    const std::optional<LogEntry> read = parseLogEntry(line);
    ASSERT_TRUE(read);
    EXPECT_EQ(lineOf(*read), line);
    EXPECT_EQ(read->fields, written.fields);
    EXPECT_EQ(read->origin, written.origin);
}

// Every damaged form is passed over, never half read.
TEST(LogEntry, DamagedLinesPassedOver) {
    const std::string good = lineOf(entry(LogAction::Saved, "ABCD034", "221430Z DEC 26"));
    std::string unknownAction = good;
    unknownAction.replace(unknownAction.find("SAVED"), 5, "SENT!");
    std::string bare = good;
    bare.replace(bare.find("\"ABCD034\""), 9, "ABCD034");
    const struct {
        const char* name;
        std::string line;
    } cases[] = {
        {"empty", ""},
        {"cut inside a field", good.substr(0, good.size() - 5)},
        {"cut after a field", good.substr(0, good.rfind(','))},
        {"a field more", good + ",\"X\""},
        {"text after the last quote", good + "X"},
        {"unknown action", unknownAction},
        {"a bare field", bare},
        {"a saved record", savedRecordLine(sampleMarsgram())},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(parseLogEntry(c.line)) << c.name;
}

TEST(LogEntry, DateMonth) {
    const struct {
        std::string date;
        std::optional<int> month;
    } cases[] = {
        {"1530 02 JAN 27 PST", 2701},
        {"0001 31 DEC 26 GMT", 2612},
        {"1530  2 JAN 27 GMT", 2701},
        {"1530 02 XYZ 27 PST", std::nullopt},
        {"1530 02 JAN 2", std::nullopt},
        {"NOON", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logDateMonth(c.date), c.month) << c.date;
    EXPECT_EQ(monthBefore(2701), 2612);
    EXPECT_EQ(monthBefore(2612), 2611);
    EXPECT_EQ(monthBefore(1), 9912);
}

// The same message: the same date-time group, and the same number or one
// of them unknown. A MARSgram without a date-time group is never found.
TEST(LogIndex, SameMessageRule) {
    StationLogIndex index;
    index.add(entry(LogAction::Saved, "ABCD034", "221430Z DEC 26"), 0);
    index.add(entry(LogAction::PrintedForm, "", "230900Z DEC 26", "LPT1.PRN"), 100);
    index.add(entry(LogAction::Appended, "", "", "MARSGRAM.LIS"), 200);
    const struct {
        TrafficOrigin origin;
        std::string mark;
    } cases[] = {
        {{"ABCD034", "221430Z DEC 26"}, "SAVED"},
        {{"", "221430Z DEC 26"}, "SAVED"},
        {{"ABCD035", "221430Z DEC 26"}, ""},
        {{"ABCD034", "221430Z DEC 27"}, ""},
        {{"ABCD099", "230900Z DEC 26"}, "PRINTED"},
        {{"", ""}, ""},
        {{"ABCD034", ""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(index.mark(c.origin), c.mark) << c.origin.number << "/" << c.origin.dtg;
}

TEST(LogIndex, LatestEntryCounts) {
    StationLogIndex index;
    index.add(entry(LogAction::PrintedPlain, "ABCD034", "221430Z DEC 26", "LPT1.PRN",
                    "0900 30 DEC 26 PST"),
              0);
    index.add(entry(LogAction::Saved, "ABCD034", "221430Z DEC 26", "MG012.TXT"), 10);
    index.add(entry(LogAction::Appended, "", "221430Z DEC 26", "MARSGRAM.LIS"), 20);
    index.add(entry(LogAction::Deleted, "ABCD034", "221430Z DEC 26", "MG012.TXT"), 30);
    EXPECT_EQ(handledBeforeText(index, {"ABCD034", "221430Z DEC 26"}),
              "DELETED MG012.TXT 1530 02 JAN 27 PST");
    EXPECT_EQ(index.counts(2701), (MonthCounts{0, 1, 1}));
    EXPECT_EQ(index.counts(2612), (MonthCounts{1, 0, 0}));
    EXPECT_EQ(index.offsets(), (std::vector<std::uint64_t>{0, 10, 20, 30}));
    Marsgram m = sampleMarsgram();
    m.dateTimeGroup = "221430Z DEC 26";
    Marsgram other = m;
    other.line(3) = "P.S.";
    EXPECT_EQ(index.originOf(savedFieldsOf(other)), std::nullopt);
    EXPECT_EQ(index.originOf(savedFieldsOf(m)), (TrafficOrigin{"ABCD034", "221430Z DEC 26"}));
}

// LF and CR LF lines, a damaged one between them, and a last line whose
// end has not been written yet, which is left for the next reading.
TEST(LogIndex, BytesOfWholeLinesOnly) {
    const std::string first = lineOf(entry(LogAction::Saved, "ABCD034", "221430Z DEC 26"));
    const std::string second = lineOf(entry(LogAction::Appended, "ABCD035", "231000Z DEC 26"));
    const std::string bytes =
        first + "\r\n" + "\"DAMAGED\r\n" + second + "\n" + first.substr(0, 40);
    StationLogIndex index;
    const std::size_t used = indexLogBytes(bytes, 1000, index);
    EXPECT_EQ(used, bytes.size() - 40);
    EXPECT_EQ(index.offsets(), (std::vector<std::uint64_t>{1000, 1000 + first.size() + 12}));
    EXPECT_EQ(index.mark({"ABCD035", "231000Z DEC 26"}), "APPENDED");
}

} // namespace
} // namespace brevane::testing
