#include "save_steps.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_errors.h"

namespace fs = std::filesystem;

namespace brevane::files {
namespace {

constexpr std::string_view TemporaryPrefix = ".brevane-";
constexpr std::string_view TemporarySuffix = ".tmp";
// More links than this in a row are a loop; the kernel gives up at 40 too.
constexpr int MaximumLinks = 40;

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool processRunning(long pid) {
    if (pid <= 0 || pid > 0x3fffffff) return false;
    // EPERM: the process is there, only not ours.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

int errorFromErrno(const fs::path& file) {
    return errorNumberFor(std::error_code(errno, std::generic_category()), file);
}

} // namespace

std::string temporaryName(long pid, unsigned serial) {
    return std::string(TemporaryPrefix) + std::to_string(pid) + "-" + std::to_string(serial) +
           std::string(TemporarySuffix);
}

bool isTemporaryName(std::string_view name, long& pid) {
    if (name.size() <= TemporaryPrefix.size() + TemporarySuffix.size()) return false;
    if (name.substr(0, TemporaryPrefix.size()) != TemporaryPrefix) return false;
    if (name.substr(name.size() - TemporarySuffix.size()) != TemporarySuffix) return false;
    const std::string_view middle = name.substr(
        TemporaryPrefix.size(), name.size() - TemporaryPrefix.size() - TemporarySuffix.size());
    const std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos) return false;
    const std::string_view digits = middle.substr(0, dash);
    if (!allDigits(digits) || !allDigits(middle.substr(dash + 1)) || digits.size() > 9)
        return false;
    pid = std::stol(std::string(digits));
    return true;
}

bool isLeftover(bool ownerRunning, std::chrono::seconds age) {
    using namespace std::chrono_literals;
    return ownerRunning ? age > 1h : age > 1min;
}

void removeLeftoverTemporaries(const fs::path& directory) {
    std::error_code error;
    fs::directory_iterator entries(directory.empty() ? fs::path(".") : directory, error);
    const auto now = fs::file_time_type::clock::now();
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        long pid = 0;
        if (!isTemporaryName(entries->path().filename().string(), pid)) continue;
        std::error_code entryError;
        if (!entries->is_regular_file(entryError) || entries->is_symlink(entryError)) continue;
        const auto written = entries->last_write_time(entryError);
        if (entryError) continue;
        const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - written);
        if (isLeftover(processRunning(pid), age)) ::unlink(entries->path().c_str());
    }
}

fs::path writtenFile(const fs::path& file) {
    fs::path target = file;
    for (int link = 0; link < MaximumLinks; ++link) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) return target;
        const fs::path next = fs::read_symlink(target, error);
        if (error) return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    // A loop of links: the name itself, whose rename then replaces the link
    // instead of writing nowhere.
    return file;
}

int takeModeAndOwner(int fd, const fs::path& old) {
    struct stat info {};
    // No old file, or a loop of links that is about to be replaced.
    if (::stat(old.c_str(), &info) != 0)
        return errno == ENOENT || errno == ELOOP ? NoError : errorFromErrno(old);
    // The owner first: a change of owner clears the set-id bits that the
    // mode then puts back. Only root may give a file away; anyone else keeps
    // the new file as their own, as any editor's save would.
    if (::fchown(fd, info.st_uid, info.st_gid) != 0 && errno != EPERM && errno != EINVAL)
        return errorFromErrno(old);
    // The owner may always read it back: an old file that could not be read
    // (mode 000 or 200) is replaced so that the next start can load it.
    if (::fchmod(fd, (info.st_mode & 07777) | S_IRUSR) != 0) return errorFromErrno(old);
    return NoError;
}

int createTemporary(const fs::path& file, fs::path& temporary, std::error_code& cause) {
    static std::atomic<unsigned> counter{0};
    const fs::path directory = file.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName(::getpid(), counter.fetch_add(1));
        temporary = directory.empty() ? fs::path(name) : directory / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        cause = std::error_code(errno, std::generic_category());
        if (cause != std::errc::file_exists) return -1;
    }
    return -1;
}

int temporaryError(const std::error_code& cause, const fs::path& temporary) {
    return cause == std::errc::file_exists ? AccessError : errorNumberFor(cause, temporary);
}

std::error_code writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return {errno, std::generic_category()};
        if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
        done += static_cast<std::size_t>(written);
    }
    return {};
}

int syncDirectory(const fs::path& directory) {
    const fs::path name = directory.empty() ? fs::path(".") : directory;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errorFromErrno(name);
    // Some file systems cannot sync a directory (EINVAL); their renames
    // are as lasting as they get.
    const int result = ::fsync(fd) == 0 || errno == EINVAL ? NoError : errorFromErrno(name);
    ::close(fd);
    return result;
}

} // namespace brevane::files
