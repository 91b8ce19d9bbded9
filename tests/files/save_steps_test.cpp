/*
 * Checks the steps around replacing a whole file: naming the temporary file, clearing away those
 * of ended saves, keeping mode and owner, and following symbolic links. A temporary name carries
 * the process id of its save, and this id together with the file's age decides whether it may be
 * removed. The tests run real saves in temporary directories and then look at names, modes and
 * bytes.
 */
#include "files/save_steps.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/file_errors.h"
#include "files/text_file.h"
#include "support/temp_directory.h"

namespace brevane::files {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using brevane::testing::TempDirectory;
using Names = std::vector<std::string>;

// stat follows symbolic links, so for a link this is the mode of its target. The mask drops the
// file type bits and keeps the permissions.
mode_t modeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

// The id of a process that has ended, so no save of it can be going on.
long endedProcess() {
    const pid_t child = ::fork();
    // _exit leaves without running the exit handlers or flushing the output buffers the child
    // copied from the test program.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // An ended child still holds its id until it is waited for, so the id is given out only after
    // waitpid.
    return child;
}

// Moves the modification time back, so a test can cross an age limit without waiting for it.
void age(const fs::path& file, std::chrono::seconds by) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - by);
}

TEST(TemporaryName, OnlyExactPatternIsOurs) {
    // Both parts must be plain digits with nothing before or after the pattern. 99999999999 is all
    // digits too, but larger than a 32-bit process id can be, so it is refused.
    const struct {
        const char* name;
        bool ours;
        long pid;
    } cases[] = {
        {".brevane-123-0.tmp", true, 123},  {".brevane-4194304-17.tmp", true, 4194304},
        {".brevane-123.tmp", false, 0},     {".brevane--0.tmp", false, 0},
        {".brevane-12a-0.tmp", false, 0},   {".brevane-123-0.tmp~", false, 0},
        {"brevane-123-0.tmp", false, 0},    {".brevane-123-0.TMP", false, 0},
        {".brevane-123-0-1.tmp", false, 0}, {".brevane-99999999999-0.tmp", false, 0},
        {".brevane-.tmp", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        long pid = 0;
        EXPECT_EQ(isTemporaryName(c.name, pid), c.ours);
        if (c.ours) {
            EXPECT_EQ(pid, c.pid);
        }
    }
    long pid = 0;
    EXPECT_TRUE(isTemporaryName(temporaryName(42, 7), pid));
    EXPECT_EQ(pid, 42);
}

// The first argument says whether the named process is running. If it is not, the file becomes a
// leftover at some age between 30 seconds and 2 minutes; if it is, between 30 minutes and 2 hours.
TEST(TemporaryName, LeftoverWhenSaveIsOver) {
    EXPECT_FALSE(isLeftover(false, 30s)); // perhaps another machine's save
    EXPECT_TRUE(isLeftover(false, 2min));
    EXPECT_FALSE(isLeftover(true, 30min));
    EXPECT_TRUE(isLeftover(true, 2h)); // the process id went to another
}

// Only the killed save's file meets every condition: an exact name, an ended process, enough age,
// and being a plain file. Each other entry fails at least one of them and must survive.
TEST(WholeFileSave, RemovesEndedLeftovers) {
    TempDirectory dir;
    const long ended = endedProcess();
    const std::string killed = temporaryName(ended, 3);
    const std::string justStarted = temporaryName(ended, 4);
    const std::string running = temporaryName(::getpid(), 99);
    for (const std::string& name : {killed, justStarted, running, std::string(".brevane-x.tmp"),
                                    std::string("brevane-1-1.tmp")})
        dir.write(name, "half");
    age(dir / killed, 5min);
    age(dir / running, 5min);
    age(dir / ".brevane-x.tmp", 5h);
    fs::create_directory(dir / temporaryName(ended, 5));
    age(dir / temporaryName(ended, 5), 5min);

    // Saving an unrelated file is what sets off the clearing of its directory.
    ASSERT_EQ(writeWholeFile(dir / "MARSGRAM.DAT", {"X"}), NoError);
    Names expected = {".brevane-x.tmp",        justStarted,    running,
                      temporaryName(ended, 5), "MARSGRAM.DAT", "brevane-1-1.tmp"};
    // The order of the temporary names depends on process ids, so it cannot be written down in
    // advance.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.names(), expected);
}

// The old mode is kept, but the owner may always read the new file: one
// that could not be read is replaced by one the next start can load.
TEST(WholeFileSave, KeepsTheOldMode) {
    TempDirectory dir;
    // The owner's read bit 0400 is added to the old mode: 0 becomes 0400 and 0200 becomes 0600,
    // while the other modes have it already.
    const struct {
        mode_t old, kept;
    } cases[] = {{0600, 0600}, {0640, 0640}, {0444, 0444}, {0755, 0755}, {0, 0400}, {0200, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        dir.write("MARSGRAM.DAT", "\"OLD\"\r\n");
        ASSERT_EQ(::chmod((dir / "MARSGRAM.DAT").c_str(), c.old), 0);
        ASSERT_EQ(writeWholeFile(dir / "MARSGRAM.DAT", {"\"NEW\""}), NoError);
        EXPECT_EQ(modeOf(dir / "MARSGRAM.DAT"), c.kept);
        EXPECT_EQ(dir.read("MARSGRAM.DAT"), "\"NEW\"\r\n");
    }
}

TEST(WholeFileSave, KeepsOwnerWhereItMay) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempDirectory dir;
    dir.write("MARSGRAM.DAT", "\"OLD\"\r\n");
    // The ids need not belong to any account; chown takes the bare numbers.
    ASSERT_EQ(::chown((dir / "MARSGRAM.DAT").c_str(), 4321, 8765), 0);
    ASSERT_EQ(writeWholeFile(dir / "MARSGRAM.DAT", {"\"NEW\""}), NoError);
    struct stat info {};
    ASSERT_EQ(::stat((dir / "MARSGRAM.DAT").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
}

TEST(WholeFileSave, WritesThroughSymlink) {
    TempDirectory dir;
    fs::create_directory(dir / "REAL");
    dir.write("REAL/MARSGRAM.DAT", "\"OLD\"\r\n");
    ::chmod((dir / "REAL/MARSGRAM.DAT").c_str(), 0600);
    // A chain of two links, the first relative to its own directory.
    fs::create_symlink("REAL/MARSGRAM.DAT", dir / "MIDDLE.DAT");
    fs::create_symlink(dir / "MIDDLE.DAT", dir / "MARSGRAM.DAT");
    ASSERT_EQ(writeWholeFile(dir / "MARSGRAM.DAT", {"\"NEW\""}), NoError);
    // A rename onto the link's own name would turn it into a plain file and leave the old content
    // in REAL, so the save has to find the end of the chain first.
    EXPECT_TRUE(fs::is_symlink(dir / "MARSGRAM.DAT"));
    EXPECT_TRUE(fs::is_symlink(dir / "MIDDLE.DAT"));
    EXPECT_EQ(dir.read("REAL/MARSGRAM.DAT"), "\"NEW\"\r\n");
    EXPECT_EQ(modeOf(dir / "REAL/MARSGRAM.DAT"), 0600u);
    EXPECT_EQ(dir.names(), (Names{"MARSGRAM.DAT", "MIDDLE.DAT", "REAL"}));
    // Its temporary file was made beside it and is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "REAL"), fs::directory_iterator()), 1);
    // A link to a file not made yet makes that file.
    fs::create_symlink("REAL/NEW.PTR", dir / "NEW.PTR");
    ASSERT_EQ(writeWholeFile(dir / "NEW.PTR", {"Y"}), NoError);
    EXPECT_TRUE(fs::is_symlink(dir / "NEW.PTR"));
    EXPECT_EQ(dir.read("REAL/NEW.PTR"), "Y\r\n");
}

// The two links name each other, so there is no file at the end to write to. The link that was
// named is then replaced by a plain file.
TEST(WholeFileSave, ReplacesALoopOfLinks) {
    TempDirectory dir;
    fs::create_symlink("B.DAT", dir / "A.DAT");
    fs::create_symlink("A.DAT", dir / "B.DAT");
    ASSERT_EQ(writeWholeFile(dir / "A.DAT", {"X"}), NoError);
    EXPECT_FALSE(fs::is_symlink(dir / "A.DAT"));
    EXPECT_EQ(dir.read("A.DAT"), "X\r\n");
}

TEST(WholeFileSave, FailsUnderAPlainFile) {
    TempDirectory dir;
    dir.write("PLAIN", "x");
    fs::create_symlink("PLAIN/MARSGRAM.DAT", dir / "LINK.DAT");
    EXPECT_EQ(writeWholeFile(dir.path() / "PLAIN" / "MARSGRAM.DAT", {"X"}), PathNotFound);
    // The link leads under PLAIN as well. The save must report that and not put a file in place of
    // the link, which the names below confirm.
    EXPECT_EQ(writeWholeFile(dir / "LINK.DAT", {"X"}), PathNotFound);
    EXPECT_EQ(dir.read("PLAIN"), "x");
    EXPECT_EQ(dir.names(), (Names{"LINK.DAT", "PLAIN"}));
}

} // namespace
} // namespace brevane::files
