/*
 * Checks how an error code from the system becomes one of the program's own error numbers, first
 * from the code alone and then together with the path that failed. The codes are made by hand, so
 * no file operation has to fail; the second test adds a real temporary directory for the paths.
 */
#include "files/file_errors.h"

#include <cerrno>
#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace brevane::files {
namespace {

struct ErrnoCase {
    int code;
    int expected;
};

TEST(FileErrorNumbers, SystemErrorsMapped) {
    const ErrnoCase cases[] = {
        {0, NoError},
        {ENOENT, FileNotFound},
        {ENOTDIR, PathNotFound},
        {EACCES, PermissionDenied},
        {EPERM, PermissionDenied},
        {EROFS, PermissionDenied},
        {ENOSPC, DiskFull},
        {EDQUOT, DiskFull},
        {EISDIR, AccessError},
        {EFBIG, FileTooLarge},
        {EMFILE, TooManyFiles},
        {ENFILE, TooManyFiles},
        {ENAMETOOLONG, BadFileName},
        {EINVAL, BadFileName},
        {EIO, DeviceError},
        {EBUSY, DeviceError},
    };
    for (const ErrnoCase& c : cases) {
        SCOPED_TRACE("errno " + std::to_string(c.code));
        // On POSIX both categories carry errno values and the standard library may report either,
        // so both have to give the same number.
        EXPECT_EQ(errorNumberFor(std::error_code(c.code, std::generic_category())), c.expected);
        EXPECT_EQ(errorNumberFor(std::error_code(c.code, std::system_category())), c.expected);
    }
}

TEST(FileErrorNumbers, NoDirectoryIsNoPath) {
    testing::TempDirectory dir;
    const std::error_code missing(ENOENT, std::generic_category());
    EXPECT_EQ(errorNumberFor(missing, dir / "MG001.TXT"), FileNotFound);
    EXPECT_EQ(errorNumberFor(missing, dir.path() / "NOWHERE" / "MG001.TXT"), PathNotFound);
    EXPECT_EQ(errorNumberFor(missing, "MG001.TXT"), FileNotFound); // the current directory
    // The absent directory does not change this one: EACCES stays PermissionDenied.
    const std::error_code denied(EACCES, std::generic_category());
    EXPECT_EQ(errorNumberFor(denied, dir.path() / "NOWHERE" / "X"), PermissionDenied);
}

} // namespace
} // namespace brevane::files
