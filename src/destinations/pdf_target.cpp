/*
 * Decides whether and how a print job may write to a name. findPdfTarget() only gathers facts from
 * the system, and planPdfTarget() judges those facts without touching the file system.
 * PdfFileWrite runs the pair when a job starts and, for a file replaced by rename, again just
 * before the rename.
 */
#include "pdf_target.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevane {

namespace {

std::string kindName(mode_t kind) {
    switch (kind) {
    case S_IFIFO:
        return "a FIFO";
    case S_IFCHR:
    case S_IFBLK:
        return "a device";
    case S_IFDIR:
        return "a folder";
    case S_IFSOCK:
        return "a socket";
    case S_IFLNK:
        return "a link";
    default:
        return "no regular file";
    }
}

} // namespace

PdfTargetPlan planPdfTarget(const PdfTargetFound& found) {
    if (found.error == ENOENT || (found.error == 0 && found.kind == 0))
        return {PdfTargetWrite::ReplaceName, {}};
    if (found.error != 0) return {PdfTargetWrite::Refused, std::strerror(found.error)};
    if (found.kind == S_IFREG) return {PdfTargetWrite::ReplaceName, {}};
    // kindName() begins in lower case to fit inside "A link to a FIFO, ..."; here it opens the
    // sentence, so its first letter is raised: "A FIFO, not a regular file".
    if (found.kind != S_IFLNK) {
        std::string reason = kindName(found.kind) + ", not a regular file";
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        return {PdfTargetWrite::Refused, reason};
    }
    if (found.linkedError == ENOENT) return {PdfTargetWrite::Refused, "A link to a missing file"};
    if (found.linkedError != 0) return {PdfTargetWrite::Refused, std::strerror(found.linkedError)};
    if (found.linkedKind == S_IFREG) return {PdfTargetWrite::ThroughLink, {}};
    return {PdfTargetWrite::Refused,
            "A link to " + kindName(found.linkedKind) + ", not to a regular file"};
}

PdfTargetFound findPdfTarget(const std::string& name) {
    PdfTargetFound found;
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0) {
        found.error = errno;
        return found;
    }
    found.kind = info.st_mode & S_IFMT;
    if (found.kind != S_IFLNK) return found;
    // Without O_NOFOLLOW the open goes through the link, so fstat() below describes the target and
    // not the link.
    const int fd = ::open(name.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) {
        found.linkedError = errno;
        return found;
    }
    // errno is stored before close(), which could overwrite it.
    if (::fstat(fd, &info) == 0)
        found.linkedKind = info.st_mode & S_IFMT;
    else
        found.linkedError = errno;
    ::close(fd);
    return found;
}

} // namespace brevane
