#include "pdf_file_write.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "files/save_steps.h"

namespace fs = std::filesystem;

namespace brevane {

namespace {

bool regularFileOrNothing(const fs::path& file, std::string& reason) {
    const PdfTargetPlan plan = planPdfTarget(findPdfTarget(file.string()));
    reason = plan.reason;
    return plan.write == PdfTargetWrite::ReplaceName;
}

// Copies the whole of from over to, from the start of both.
bool copyAll(int from, int to, off_t size) {
    std::array<char, 64 * 1024> buffer{};
    for (off_t at = 0; at < size;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        for (ssize_t put = 0; put < got;) {
            const ssize_t n =
                ::pwrite(to, buffer.data() + put, static_cast<std::size_t>(got - put), at + put);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            put += n;
        }
        at += got;
    }
    return true;
}

} // namespace

PdfFileWrite::PdfFileWrite(fs::path file) : file_(std::move(file)) {
    const PdfTargetPlan plan = planPdfTarget(findPdfTarget(file_.string()));
    plan_ = plan.write;
    if (plan_ == PdfTargetWrite::Refused) {
        fail(plan.reason);
        return;
    }
    files::removeLeftoverTemporaries(file_.parent_path());
    std::error_code cause;
    fd_ = files::createTemporary(file_, temporary_, cause);
    if (fd_ < 0) {
        temporary_.clear();
        fail(cause.message());
        return;
    }
    if (plan_ == PdfTargetWrite::ReplaceName && files::takeModeAndOwner(fd_, file_) != 0)
        failFromErrno();
}

PdfFileWrite::~PdfFileWrite() {
    discard();
}

bool PdfFileWrite::fail(const std::string& reason) {
    if (reason_.empty()) reason_ = reason.empty() ? "The PDF file could not be written" : reason;
    return false;
}

bool PdfFileWrite::failFromErrno() {
    return fail(std::strerror(errno));
}

bool PdfFileWrite::write(std::string_view bytes) {
    if (!reason_.empty()) return false;
    const std::error_code written = files::writeAll(fd_, bytes);
    return !written || fail(written.message());
}

bool PdfFileWrite::finish() {
    if (!reason_.empty()) return false;
    if (::fsync(fd_) != 0) return failFromErrno();
    const bool done = plan_ == PdfTargetWrite::ReplaceName ? replaceName() : writeThroughLink();
    discard();
    return done;
}

// What the name holds is looked at again: a FIFO or a link put there while
// the job ran is not replaced either.
bool PdfFileWrite::replaceName() {
    std::string refused;
    if (!regularFileOrNothing(file_, refused)) return fail(refused);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return failFromErrno();
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) return failFromErrno();
    temporary_.clear();
    const int synced = files::syncDirectory(file_.parent_path());
    return synced == 0 || fail(std::strerror(errno));
}

bool PdfFileWrite::writeThroughLink() {
    // The kernel follows the link, by its own rules, to what it leads to now.
    const int target = ::open(file_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (target < 0) return failFromErrno();
    struct stat info {};
    struct stat document {};
    bool done = ::fstat(target, &info) == 0 && ::fstat(fd_, &document) == 0;
    if (done && !S_ISREG(info.st_mode)) {
        ::close(target);
        return fail("A link to no regular file");
    }
    // Room for the whole document first: a full disk or a file-size limit
    // refuses it here, before the old document is touched.
    if (done && document.st_size > 0 && ::fallocate(target, 0, 0, document.st_size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        done = false;
    // The temporary file was made for writing only.
    const int written = done ? ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    done = written >= 0 && copyAll(written, target, document.st_size) &&
           ::ftruncate(target, document.st_size) == 0 && ::fsync(target) == 0;
    if (!done) failFromErrno();
    if (written >= 0) ::close(written);
    if (::close(target) != 0 && done) done = failFromErrno();
    return done;
}

void PdfFileWrite::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

} // namespace brevane
