/*
 * Checks a stream that opens a plain file and hands out its bytes in pieces: a positive count for
 * data, and -1 once it is closed. Names that are absent or are not plain files must be refused by
 * open itself, leaving the stream closed.
 */
#include "files/read_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/file_errors.h"
#include "support/temp_directory.h"

namespace brevane::files {
namespace {

using testing::TempDirectory;

TEST(ReadStream, ReadsFileInPiecesToEnd) {
    TempDirectory dir;
    dir.write("TRAFFIC.TXT", "DE ABCD034\r\nR 221430Z DEC 26\r\n");
    ReadStream stream;
    ASSERT_EQ(stream.open(dir / "TRAFFIC.TXT"), NoError);
    std::string read;
    // Smaller than the 30 bytes of the file, so at least six reads are needed to collect it.
    char piece[5];
    for (long got; (got = stream.read(piece, sizeof piece)) > 0;)
        read.append(piece, static_cast<std::size_t>(got));
    EXPECT_EQ(read, "DE ABCD034\r\nR 221430Z DEC 26\r\n");
    stream.close();
    EXPECT_FALSE(stream.isOpen());
    EXPECT_EQ(stream.read(piece, sizeof piece), -1);
}

TEST(ReadStream, RefusesNonFilesAtOnce) {
    TempDirectory dir;
    std::filesystem::create_directory(dir / "FOLDER");
    // No process opens the other end, so an ordinary blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "PIPE").c_str(), 0600), 0);
    const struct {
        std::filesystem::path file;
        int error;
    } cases[] = {{dir / "MISSING.TXT", FileNotFound},
                 {dir / "NODIR" / "X.TXT", PathNotFound},
                 {dir / "FOLDER", AccessError},
                 {dir / "PIPE", AccessError}}; // opening a reader-less pipe must not block
    for (const auto& c : cases) {
        ReadStream stream;
        EXPECT_EQ(stream.open(c.file), c.error) << c.file;
        EXPECT_FALSE(stream.isOpen()) << c.file;
    }
}

} // namespace
} // namespace brevane::files
