/*
 * Checks creating a file that must not exist yet, and listing the plain files of a directory, on
 * real temporary directories. The listing also serves the first test as proof that a refused write
 * leaves nothing behind.
 */
#include <gtest/gtest.h>

#include "files/directory_listing.h"
#include "files/file_errors.h"
#include "files/text_file.h"
#include "support/temp_directory.h"

namespace brevane::files {
namespace {

namespace fs = std::filesystem;
using brevane::testing::TempDirectory;

TEST(WriteNewFile, NeverReplacesAFile) {
    TempDirectory dir;
    const fs::path file = dir.path() / "MG001.TXT";
    ASSERT_EQ(writeNewFile(file, {"\"A\",\"B\""}), NoError);
    EXPECT_EQ(dir.read("MG001.TXT"), "\"A\",\"B\"\r\n");
    // A file that is there already, even one made a moment ago, stays.
    EXPECT_EQ(writeNewFile(file, {"NEW"}), FileExists);
    EXPECT_EQ(dir.read("MG001.TXT"), "\"A\",\"B\"\r\n");
    fs::create_directory(dir.path() / "MG002.TXT");
    EXPECT_EQ(writeNewFile(dir.path() / "MG002.TXT", {"NEW"}), FileExists);
    // No temporary file is left behind either way.
    std::vector<std::string> names;
    // MG002.TXT is a directory and so missing from the list, while a leftover temporary file would
    // appear in it.
    ASSERT_EQ(listFileNames(dir.path(), names), NoError);
    EXPECT_EQ(names, std::vector<std::string>{"MG001.TXT"});
}

TEST(WriteNewFile, MissingDirectory) {
    TempDirectory dir;
    dir.write("PLAIN", "x");
    EXPECT_EQ(writeNewFile(dir.path() / "GONE" / "MG001.TXT", {"A"}), PathNotFound);
    // PLAIN is a file, so nothing can lie under it; that counts as a missing path too.
    EXPECT_EQ(writeNewFile(dir.path() / "PLAIN" / "MG001.TXT", {"A"}), PathNotFound);
    EXPECT_FALSE(fs::exists(dir.path() / "GONE"));
}

TEST(ListFileNames, GivesPlainFilesOnly) {
    TempDirectory dir;
    dir.write("B.TXT", "");
    dir.write("a.txt", "");
    fs::create_directory(dir.path() / "SUB");
    // The old entry must survive a failed listing and be gone after a good one, which replaces the
    // names instead of adding to them.
    std::vector<std::string> names = {"untouched"};
    EXPECT_EQ(listFileNames(dir.path() / "GONE", names), PathNotFound);
    EXPECT_EQ(names, std::vector<std::string>{"untouched"});
    ASSERT_EQ(listFileNames(dir.path(), names), NoError);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"B.TXT", "a.txt"}));
}

} // namespace
} // namespace brevane::files
