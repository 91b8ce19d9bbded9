#include <gtest/gtest.h>

#include <csignal>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/text_file.h"
#include "saved_fixture.h"
#include "support/file_size_limit.h"
#include "support/seen_screens.h"

namespace brevane::testing {
namespace {

struct LogFixture : SavedFixture {
    LogFixture() { marsgram.origin = {"ABCD034", "221430Z DEC 26"}; }
    std::string line() const {
        return logEntryLine(log.entryFor(LogAction::Saved, marsgram, "MG001.TXT"));
    }
    std::string content() const { return directory.read("MARSGRAM.LOG"); }
    int warnings() const {
        int count = 0;
        for (const ScreenImage& image : headless.screensAtPauses())
            count += screenHolds(image, "Station log MARSGRAM.LOG not written") ? 1 : 0;
        return count;
    }
};

TEST(LogFile, AppendedLineIsIndexed) {
    LogFixture f;
    EXPECT_TRUE(f.log.index().offsets().empty());
    ASSERT_TRUE(f.log.append(LogAction::Saved, f.marsgram, "MG001.TXT"));
    EXPECT_EQ(f.content(), f.line() + "\r\n");
    EXPECT_EQ(f.log.index().mark({"ABCD034", "221430Z DEC 26"}), "SAVED");
    const std::optional<LogEntry> read = f.log.entryAt(f.log.index().offsets().front());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fields, savedFieldsOf(f.marsgram));
    // A log put in place of the old one by hand is read anew.
    std::filesystem::remove(f.directory / "MARSGRAM.LOG");
    EXPECT_TRUE(f.log.index().offsets().empty());
}

// A full disk stops the write part-way: the log keeps only whole lines and
// the operator is told once.
TEST(LogFile, FullDiskKeepsWholeLines) {
    LogFixture f;
    f.directory.write("MARSGRAM.LOG", f.line() + "\r\n");
    {
        const FileSizeLimit limit(f.content().size() + 50);
        EXPECT_FALSE(f.log.append(LogAction::Saved, f.marsgram, "MG001.TXT"));
    }
    EXPECT_EQ(f.content(), f.line() + "\r\n");
    EXPECT_EQ(f.warnings(), 1);
}

// A line cut short by a crash is passed over, and the next line starts on
// a line of its own.
TEST(LogFile, HalfLineThenAppend) {
    LogFixture f;
    const std::string whole = f.line() + "\r\n";
    f.directory.write("MARSGRAM.LOG", whole + f.line().substr(0, 60));
    EXPECT_EQ(f.log.index().offsets().size(), 1u);
    ASSERT_TRUE(f.log.append(LogAction::Appended, f.marsgram, "MARSGRAM.LIS"));
    EXPECT_EQ(f.log.index().offsets().size(), 2u);
    EXPECT_EQ(f.log.index().mark({"ABCD034", "221430Z DEC 26"}), "APPENDED");
    EXPECT_TRUE(f.content().ends_with(
        "\r\n" + logEntryLine(f.log.entryFor(LogAction::Appended, f.marsgram, "MARSGRAM.LIS")) +
        "\r\n"));
}

// Appends killed at any moment leave whole lines, and at worst one cut
// line that the next append ends and the reading passes over.
TEST(LogFile, KilledAppendsLeaveWhole) {
    LogFixture f;
    const std::filesystem::path file = f.directory / "MARSGRAM.LOG";
    const std::vector<std::string> lines = {f.line()};
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (;;)
            files::appendLines(file, lines);
    }
    std::error_code error;
    while (std::filesystem::file_size(file, error) < 40 * (lines[0].size() + 2) || error)
        ::sched_yield();
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(f.log.append(LogAction::Deleted, f.marsgram, "MG001.TXT"));
    std::size_t whole = 0;
    for (const std::string& read : files::splitLines(f.content()))
        whole += parseLogEntry(read) ? 1 : 0;
    EXPECT_GE(whole, 41u);
    EXPECT_EQ(f.log.index().offsets().size(), whole);
    EXPECT_EQ(f.log.index().mark({"ABCD034", "221430Z DEC 26"}), "DELETED");
}

TEST(LogFile, ReadOnlyDirectoryWarnsOnce) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only directory";
    LogFixture f;
    std::filesystem::permissions(f.directory.path(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    EXPECT_FALSE(f.log.append(LogAction::PrintedForm, f.marsgram, "LPT1.PRN"));
    std::filesystem::permissions(f.directory.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(f.warnings(), 1);
    EXPECT_FALSE(std::filesystem::exists(f.directory / "MARSGRAM.LOG"));
}

} // namespace
} // namespace brevane::testing
