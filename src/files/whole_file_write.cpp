/*
 * Keeps the first failure in error_, after which write() and replace() skip their remaining work
 * and only clean up. Since the constructor returns nothing, its failure also surfaces through
 * those two. Cleanup depends on two members: fd_ is -1 once there is no descriptor to close, and
 * temporary_ is empty once there is no name to unlink.
 */
#include "whole_file_write.h"

#include <cerrno>
#include <unistd.h>

#include "file_errors.h"
#include "save_steps.h"

namespace fs = std::filesystem;

namespace brevane::files {

WholeFileWrite::WholeFileWrite(const fs::path& file) : target_(writtenFile(file)) {
    removeLeftoverTemporaries(target_.parent_path());
    std::error_code cause;
    fd_ = createTemporary(target_, temporary_, cause);
    if (fd_ < 0) {
        fail(temporaryError(cause, temporary_), cause);
        // The name was still needed for the error number above; cleared now, it keeps discard()
        // from unlinking a file that was not created here.
        temporary_.clear();
        return;
    }
    // The operator's name, address and phone stay as private as the old
    // file kept them.
    const int result = takeModeAndOwner(fd_, target_);
    if (result != NoError) fail(result, std::error_code(errno, std::generic_category()));
}

WholeFileWrite::~WholeFileWrite() {
    discard();
}

bool WholeFileWrite::fail(int number, std::error_code cause) {
    if (error_ == NoError) {
        error_ = number;
        cause_ = cause;
    }
    return false;
}

bool WholeFileWrite::failFromErrno(const fs::path& file) {
    const std::error_code cause(errno, std::generic_category());
    return fail(errorNumberFor(cause, file), cause);
}

bool WholeFileWrite::write(std::string_view bytes) {
    if (error_ != NoError) return false;
    const std::error_code written = writeAll(fd_, bytes);
    return !written || fail(errorNumberFor(written, temporary_), written);
}

int WholeFileWrite::replace() {
    if (error_ == NoError && ::fsync(fd_) != 0) failFromErrno(temporary_);
    const int fd = fd_;
    // Given up before the close, so that discard() cannot close the same number a second time.
    fd_ = -1;
    // A delayed write that failed shows up at the close.
    if (fd >= 0 && ::close(fd) != 0) failFromErrno(temporary_);
    if (error_ == NoError) {
        std::error_code error;
        fs::rename(temporary_, target_, error);
        if (error)
            fail(errorNumberFor(error, target_), error);
        else
            temporary_.clear();
    }
    discard();
    if (error_ != NoError) return error_;
    const int synced = syncDirectory(target_.parent_path());
    // The rename has already happened, so this error means that the new content is in place but
    // may not last across a power loss.
    if (synced != NoError) fail(synced, std::error_code(errno, std::generic_category()));
    return error_;
}

void WholeFileWrite::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

} // namespace brevane::files
