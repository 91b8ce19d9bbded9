/*
 * Collects a print job in a temporary file and puts it in place of the target when the job ends.
 * The first send opens the temporary, later ones append to it, and endJob replaces the target,
 * removes what is left over and resets the state for the next job. Once a step fails, failed_
 * makes the remaining sends return at once, and the reason is kept until endJob hands it to
 * lastReason_.
 */
#include "pdf_file_port.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevane {

namespace fs = std::filesystem;

namespace {

bool writeAll(int file, const std::string& bytes) {
    std::size_t written = 0;
    // A write may take only part of the bytes, so each round goes on from the count already
    // written; an interrupted call is simply repeated.
    while (written < bytes.size()) {
        const ssize_t n = ::write(file, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode the file has, or that a new file gets under the umask.
mode_t modeFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    // The umask can be read only by setting it, so it is put back at once. With a mask of 022 a
    // new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rename is an entry in the directory, and syncing the file alone does not make that entry
// durable.
bool syncDirectory(const fs::path& directory) {
    const int handle = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

} // namespace

PdfFilePort::~PdfFilePort() {
    discardTemporary();
}

bool PdfFilePort::fail(const std::string& reason) {
    failed_ = true;
    // The first reason wins, as later errors tend to follow from it. The result is always false,
    // so a caller can return it directly.
    if (reason_.empty()) reason_ = reason;
    return false;
}

bool PdfFilePort::send(const std::string& bytes) {
    if (failed_ || (temporary_ < 0 && !openTemporary())) return false;
    return writeAll(temporary_, bytes) || fail(std::strerror(errno));
}

bool PdfFilePort::endJob() {
    // A job that sent nothing has no temporary and succeeds, leaving the target untouched.
    const bool succeeded =
        !failed_ && (temporary_ < 0 || replaceFile() || fail(std::strerror(errno)));
    discardTemporary();
    lastReason_ = succeeded ? std::string() : reason_;
    reason_.clear();
    failed_ = false;
    return succeeded;
}

bool PdfFilePort::openTemporary() {
    if (path_.empty()) return fail("No PDF file named");
    // A file not there yet is no error: the job makes it.
    std::error_code error;
    fs::path target = path_;
    if (fs::is_symlink(fs::symlink_status(target, error)))
        target = fs::weakly_canonical(target, error);
    if (error && error != std::errc::no_such_file_or_directory) return fail(error.message());
    target_ = target.string();
    // Beside the file, so that the rename stays on one file system.
    const fs::path directory = target.parent_path().empty() ? "." : target.parent_path();
    const std::string name = target.filename().string();
    std::string pattern = (directory / ("." + name + ".XXXXXX")).string();
    temporary_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (temporary_ < 0) return fail(std::strerror(errno));
    // mkostemp writes the name it chose over the X's, so the path is taken only after the call.
    temporaryPath_ = pattern;
    return true;
}

bool PdfFilePort::replaceFile() {
    // mkostemp creates the file for its owner alone, so the mode is set here, before the rename
    // makes it visible under the target's name.
    const bool written = ::fchmod(temporary_, modeFor(target_)) == 0 && ::fsync(temporary_) == 0;
    const bool closed = ::close(temporary_) == 0;
    // Cleared even when close failed, so that discardTemporary does not close the same number
    // again.
    temporary_ = -1;
    if (!written || !closed || ::rename(temporaryPath_.c_str(), target_.c_str()) != 0) return false;
    // The temporary name no longer exists after the rename; clearing it leaves discardTemporary
    // nothing to unlink.
    temporaryPath_.clear();
    const fs::path directory = fs::path(target_).parent_path();
    return syncDirectory(directory.empty() ? "." : directory);
}

void PdfFilePort::discardTemporary() {
    if (temporary_ >= 0) ::close(temporary_);
    temporary_ = -1;
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
}

} // namespace brevane
