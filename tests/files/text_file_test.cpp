/*
 * Checks the file layer that the program's data goes through: splitting content into lines,
 * finding names regardless of case, and reading, replacing, appending to and deleting files. The
 * tests set up and inspect files as raw bytes, so line ends and NULs are compared exactly. The
 * failure cases ask for two things, the right error number and the old content left untouched.
 */
#include "files/text_file.h"

#include <gtest/gtest.h>

#include "files/file_errors.h"
#include "support/file_size_limit.h"
#include "support/temp_directory.h"

namespace brevane::files {
namespace {

using namespace std::string_literals;
using testing::readBytes;
using testing::TempDirectory;
using testing::writeBytes;
using Lines = std::vector<std::string>;

struct SplitCase {
    std::string content;
    Lines lines;
};

// A line ends at LF, and one CR directly before it is taken off with it: A, CR, CR, LF gives A and
// one CR. A CR elsewhere stays in the line, and a last line without an end still counts.
TEST(SplitLines, CrLfAndLfEndLines) {
    const SplitCase cases[] = {
        {"", {}},
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\nB\n", {"A", "B"}},
        {"A\r\nB", {"A", "B"}},
        {"\r\n\n", {"", ""}},
        {"A\rB\n", {"A\rB"}},
        {"A\r\r\n", {"A\r"}},
        {"\r", {"\r"}},
        {"N\0L\r\n\xff\x1a"s, {"N\0L"s, "\xff\x1a"}},
    };
    for (const SplitCase& c : cases) {
        // The contents may hold NULs and unprintable bytes, so a case is named by its size.
        SCOPED_TRACE("case with " + std::to_string(c.content.size()) + " bytes");
        EXPECT_EQ(splitLines(c.content), c.lines);
    }
}

TEST(ResolveName, ExactNameWinsThenCase) {
    TempDirectory dir;
    writeBytes(dir / "epson.PTR", "x");
    EXPECT_EQ(resolveName(dir.path(), "EPSON.PTR"), dir / "epson.PTR");
    EXPECT_EQ(resolveName(dir.path(), "epson.ptr"), dir / "epson.PTR");
    // From here both spellings exist side by side, which needs a file system that tells upper from
    // lower case.
    writeBytes(dir / "EPSON.PTR", "y");
    EXPECT_EQ(resolveName(dir.path(), "EPSON.PTR"), dir / "EPSON.PTR");
    EXPECT_EQ(resolveName(dir.path(), "epson.PTR"), dir / "epson.PTR");
    // Nothing like it: the name as given, ready to be created.
    EXPECT_EQ(resolveName(dir.path(), "NEW.PTR"), dir / "NEW.PTR");
}

TEST(ResolveName, BackslashSeparates) {
    TempDirectory dir;
    std::filesystem::create_directory(dir / "MARS");
    writeBytes(dir.path() / "MARS" / "mg001.txt", "x");
    EXPECT_EQ(resolveName(dir.path(), "MARS\\MG001.TXT"), dir.path() / "MARS" / "mg001.txt");
    // Case is overlooked in the last part only. There is no directory mars, so the name comes back
    // as spelled, with just the separator changed.
    EXPECT_EQ(resolveName(dir.path(), "mars\\MG001.TXT"), dir.path() / "mars" / "MG001.TXT");
    // With no directory given, the name itself brings the full path.
    EXPECT_EQ(resolveName({}, (dir.path() / "MARS").string() + "\\MG001.TXT"),
              dir.path() / "MARS" / "mg001.txt");
}

TEST(ReadWholeFile, ReadsEveryByteOfAFile) {
    TempDirectory dir;
    const std::string bytes = "\"A\",1\r\n\0\xff\x1a tail"s;
    writeBytes(dir / "DATA.DAT", bytes);
    std::string content = "old";
    ASSERT_EQ(readWholeFile(dir / "DATA.DAT", content), NoError);
    EXPECT_EQ(content, bytes);
    Lines lines;
    ASSERT_EQ(readLines(dir / "DATA.DAT", lines), NoError);
    EXPECT_EQ(lines, (Lines{"\"A\",1", "\0\xff\x1a tail"s}));
}

TEST(ReadWholeFile, FailuresLeaveContent) {
    TempDirectory dir;
    std::filesystem::create_directory(dir / "FOLDER.DAT");
    writeBytes(dir / "HUGE.DAT", "");
    std::filesystem::resize_file(dir / "HUGE.DAT", MaximumFileSize + 1); // sparse: costs no disk
    writeBytes(dir / "PLAIN", "x");
    // A file used as a directory counts as a missing path. /dev/zero has no end, so it must be
    // refused for not being a plain file; reading on until the end would never return.
    const struct {
        std::filesystem::path file;
        int error;
    } cases[] = {
        {dir / "MISSING.DAT", FileNotFound},
        {dir.path() / "NOWHERE" / "MISSING.DAT", PathNotFound},
        {dir.path() / "PLAIN" / "UNDER.DAT", PathNotFound},
        {dir / "FOLDER.DAT", AccessError},
        {dir / "HUGE.DAT", FileTooLarge},
        {"/dev/zero", AccessError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string content = "kept";
        EXPECT_EQ(readWholeFile(c.file, content), c.error);
        EXPECT_EQ(content, "kept");
    }
}

TEST(WriteWholeFile, ReplacesWithCrLfLines) {
    TempDirectory dir;
    writeBytes(dir / "MG001.TXT", "a much longer old content that must not survive\r\n");
    // An empty line is written as a bare CR LF, and a NUL in a line does not cut it short. No
    // lines at all, as below, make an empty file.
    ASSERT_EQ(writeWholeFile(dir / "MG001.TXT", {"\"ONE\"", "", "TWO\0"s}), NoError);
    EXPECT_EQ(readBytes(dir / "MG001.TXT"), "\"ONE\"\r\n\r\nTWO\0\r\n"s);
    ASSERT_EQ(writeWholeFile(dir / "EMPTY.DAT", {}), NoError);
    EXPECT_EQ(readBytes(dir / "EMPTY.DAT"), "");
    EXPECT_EQ(dir.names(), (Lines{"EMPTY.DAT", "MG001.TXT"})); // no temporary left
}

TEST(WriteWholeFile, FailedWriteKeepsOld) {
    TempDirectory dir;
    const std::string old = "\"OLD\",1\r\n";
    writeBytes(dir / "MARSGRAM.DAT", old);
    {
        // The limit lasts only as long as this block, so the checks after it run without it. The
        // 1000 characters cannot fit into 64 bytes, and the half-written file has to be gone
        // afterwards.
        testing::FileSizeLimit limit(64); // the disk fills up in the middle of the write
        EXPECT_NE(writeWholeFile(dir / "MARSGRAM.DAT", {std::string(1000, 'N')}), NoError);
    }
    EXPECT_EQ(readBytes(dir / "MARSGRAM.DAT"), old);
    EXPECT_EQ(dir.names(), Lines{"MARSGRAM.DAT"});
}

TEST(WriteWholeFile, DirectoryInThePlace) {
    TempDirectory dir;
    // The inner directory shows that nothing was cleared away to make room; a rename cannot put a
    // plain file over a directory.
    std::filesystem::create_directories(dir.path() / "MARSGRAM.DAT" / "INSIDE");
    EXPECT_EQ(writeWholeFile(dir / "MARSGRAM.DAT", {"X"}), AccessError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "MARSGRAM.DAT" / "INSIDE"));
    EXPECT_EQ(writeWholeFile(dir.path() / "NOWHERE" / "MG001.TXT", {"X"}), PathNotFound);
    EXPECT_EQ(dir.names(), Lines{"MARSGRAM.DAT"});
}

TEST(AppendLines, AddsRecordsCreatesFile) {
    TempDirectory dir;
    ASSERT_EQ(appendLines(dir / "MARSGRAM.LIS", {"\"R1\""}), NoError);
    ASSERT_EQ(appendLines(dir / "MARSGRAM.LIS", {"\"R2\"", "\"R3\""}), NoError);
    EXPECT_EQ(readBytes(dir / "MARSGRAM.LIS"), "\"R1\"\r\n\"R2\"\r\n\"R3\"\r\n");
}

TEST(AppendLines, FailedAppendKeepsRecords) {
    TempDirectory dir;
    const std::string old = "\"R1\"\r\n";
    writeBytes(dir / "MARSGRAM.LIS", old);
    {
        // The old record takes 6 bytes, so up to 58 bytes of the new one may reach the file before
        // the write fails. They have to be cut off again, and NEW.LIS, which did not exist before,
        // has to be removed.
        testing::FileSizeLimit limit(64);
        EXPECT_NE(appendLines(dir / "MARSGRAM.LIS", {std::string(1000, 'R')}), NoError);
        EXPECT_NE(appendLines(dir / "NEW.LIS", {std::string(1000, 'R')}), NoError);
    }
    EXPECT_EQ(readBytes(dir / "MARSGRAM.LIS"), old);
    EXPECT_EQ(dir.names(), Lines{"MARSGRAM.LIS"});
    EXPECT_EQ(appendLines(dir.path() / "NOWHERE" / "MARSGRAM.LIS", {"X"}), PathNotFound);
    EXPECT_EQ(appendLines(dir.path(), {"X"}), AccessError);
}

// A print file cut off inside a record: the damaged line stays as it
// is, and the new record follows on a line of its own.
TEST(AppendLines, EndsALineLeftOpen) {
    TempDirectory dir;
    // The second content ends in a CR alone, which is no line end, so it gets a full CR LF as
    // well.
    for (const char* old : {"\"R1\"\r\n\"HALF", "\"R1\"\r\n\"HALF\r"}) {
        SCOPED_TRACE(old);
        writeBytes(dir / "MARSGRAM.LIS", old);
        ASSERT_EQ(appendLines(dir / "MARSGRAM.LIS", {"\"R2\""}), NoError);
        EXPECT_EQ(readBytes(dir / "MARSGRAM.LIS"), std::string(old) + "\r\n\"R2\"\r\n");
    }
}

TEST(DeleteFile, RemovesFilesOnly) {
    TempDirectory dir;
    writeBytes(dir / "MG001.TXT", "x");
    std::filesystem::create_directory(dir / "MG002.TXT");
    EXPECT_TRUE(fileExists(dir / "MG001.TXT"));
    // A directory counts as existing too, so fileExists alone does not tell that a name can be
    // deleted.
    EXPECT_TRUE(fileExists(dir / "MG002.TXT"));
    EXPECT_EQ(deleteFile(dir / "MG001.TXT"), NoError);
    EXPECT_FALSE(fileExists(dir / "MG001.TXT"));
    EXPECT_EQ(deleteFile(dir / "MG001.TXT"), FileNotFound);
    EXPECT_EQ(deleteFile(dir.path() / "NOWHERE" / "MG001.TXT"), PathNotFound);
    // The directory is empty, so std::filesystem::remove would delete it; deleteFile has to refuse
    // it.
    EXPECT_NE(deleteFile(dir / "MG002.TXT"), NoError);
    EXPECT_TRUE(fileExists(dir / "MG002.TXT"));
}

} // namespace
} // namespace brevane::files
