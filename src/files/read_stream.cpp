/*
 * Keeps one descriptor in fd_, where -1 means closed, and lets the kernel hold the read position
 * that open, read and seek share. A failed open leaves the stream closed, so read then gives -1
 * and seek false. fileStamp uses no stream: it examines whatever the name holds now.
 */
#include "read_stream.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "file_errors.h"

namespace brevane::files {

int ReadStream::open(const std::filesystem::path& file) {
    close();
    // Without O_NONBLOCK, opening a pipe with no writer would wait here, before the type check
    // below could refuse it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errorNumberFor(std::error_code(errno, std::generic_category()), file);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return AccessError;
    }
    // The whole file is read front to back once.
    (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    fd_ = fd;
    return NoError;
}

int ReadStream::open(const std::filesystem::path& file, std::uint64_t offset) {
    const int result = open(file);
    if (result != NoError) return result;
    // Seeking past the end succeeds; the next read then returns 0.
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) {
        close();
        return DeviceError;
    }
    return NoError;
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // The device in the high bits: two files of one device never share an inode.
    const std::uint64_t identity =
        (static_cast<std::uint64_t>(info.st_dev) << 40U) ^ static_cast<std::uint64_t>(info.st_ino);
    return FileStamp{identity, static_cast<std::uint64_t>(info.st_size)};
}

long ReadStream::read(char* buffer, std::size_t size) {
    if (fd_ < 0) return -1;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        // A signal arriving before any byte was read is no failure, so the read is repeated.
        if (got < 0 && errno == EINTR) continue;
        return static_cast<long>(got);
    }
}

bool ReadStream::seek(std::uint64_t offset) {
    // A larger offset would turn negative in the cast to off_t.
    if (fd_ < 0 || offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        return false;
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

void ReadStream::close() {
    if (fd_ >= 0) ::close(fd_);
    // Makes a repeated close harmless, as when the destructor follows an explicit one.
    fd_ = -1;
}

} // namespace brevane::files
