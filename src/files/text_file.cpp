#include "text_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "file_errors.h"
#include "save_steps.h"
#include "whole_file_write.h"

namespace fs = std::filesystem;

namespace brevane::files {
namespace {

// The error number for errno after a failed call on file.
int lastError(const fs::path& file) {
    const int code = errno;
    return errorNumberFor(std::error_code(code, std::generic_category()), file);
}

// Closes a descriptor on every way out of a function.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; false when the close reported an error (a delayed write
    // that failed shows up here).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The entry of directory whose name equals leaf but for letter case; when
// several do, the first in name order, so the choice never changes.
std::string caseInsensitiveMatch(const fs::path& directory, const std::string& leaf) {
    std::error_code error;
    fs::directory_iterator entries(directory.empty() ? fs::path(".") : directory, error);
    std::string best;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string candidate = entries->path().filename().string();
        if (sameLetters(candidate, leaf) && (best.empty() || candidate < best)) best = candidate;
    }
    return best;
}

std::string withLineEnds(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines)
        content += line + "\r\n";
    return content;
}

// Writes content to fd and makes sure it reached the disk.
int writeAndSync(int fd, const std::string& content, const fs::path& file) {
    const std::error_code written = writeAll(fd, content);
    int result = written ? errorNumberFor(written, file) : NoError;
    if (result == NoError && ::fsync(fd) != 0) result = lastError(file);
    return result;
}

// The same, then closes fd.
int writeAndFlush(Descriptor& fd, const std::string& content, const fs::path& file) {
    int result = writeAndSync(fd.get(), content, file);
    if (!fd.close() && result == NoError) result = lastError(file);
    return result;
}

// True when file, size bytes long, ends inside a line: cut off by hand,
// or by a program killed in the middle of its write. A file that may be
// appended to but not read is taken as whole.
bool endsInsideLine(const fs::path& file, off_t size) {
    if (size == 0) return false;
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    char last = '\n';
    return fd.get() >= 0 && ::pread(fd.get(), &last, 1, size - 1) == 1 && last != '\n';
}

// Opens file for appending, creating it when missing. Returns the
// descriptor or -1 with error set; created tells whether it is new.
int openForAppend(const fs::path& file, bool& created, int& error) {
    // Not blocking: a pipe without a reader fails at once instead of waiting.
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(file.c_str(), flags | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(file.c_str(), flags);
    if (fd < 0) error = lastError(file);
    return fd;
}

} // namespace

fs::path resolveName(const fs::path& directory, const std::string& name) {
    std::string portable = name;
    for (char& c : portable)
        if (c == '\\') c = '/';
    fs::path exact = directory.empty() ? fs::path(portable) : directory / portable;
    std::error_code error;
    if (fs::exists(fs::symlink_status(exact, error))) return exact;
    const std::string leaf = exact.filename().string();
    if (leaf.empty()) return exact;
    const std::string match = caseInsensitiveMatch(exact.parent_path(), leaf);
    if (match.empty()) return exact;
    return exact.parent_path().empty() ? fs::path(match) : exact.parent_path() / match;
}

int readWholeFile(const fs::path& file, std::string& content) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return lastError(file);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return lastError(file);
    if (!S_ISREG(info.st_mode)) return AccessError;
    if (static_cast<std::uintmax_t>(info.st_size) > MaximumFileSize) return FileTooLarge;
    std::string data;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return lastError(file);
        if (got == 0) break;
        data.append(buffer, static_cast<std::size_t>(got));
        // The file may have grown since it was measured.
        if (data.size() > MaximumFileSize) return FileTooLarge;
    }
    content = std::move(data);
    return NoError;
}

std::vector<std::string> splitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::size_t length = end - start;
        if (length > 0 && end < content.size() && content[end - 1] == '\r') --length;
        lines.push_back(content.substr(start, length));
        start = end + 1;
    }
    return lines;
}

int readLines(const fs::path& file, std::vector<std::string>& lines) {
    std::string content;
    const int result = readWholeFile(file, content);
    if (result == NoError) lines = splitLines(content);
    return result;
}

int writeWholeFile(const fs::path& file, const std::vector<std::string>& lines) {
    WholeFileWrite write(file);
    write.write(withLineEnds(lines));
    return write.replace();
}

int writeNewFile(const fs::path& file, const std::vector<std::string>& lines) {
    removeLeftoverTemporaries(file.parent_path());
    fs::path temporary;
    std::error_code cause;
    Descriptor fd(createTemporary(file, temporary, cause));
    if (fd.get() < 0) return temporaryError(cause, temporary);
    int result = writeAndFlush(fd, withLineEnds(lines), temporary);
    // link() refuses a name in use, where rename() would replace it.
    if (result == NoError && ::link(temporary.c_str(), file.c_str()) != 0)
        result = errno == EEXIST ? FileExists : lastError(file);
    ::unlink(temporary.c_str());
    return result == NoError ? syncDirectory(file.parent_path()) : result;
}

int appendLines(const fs::path& file, const std::vector<std::string>& lines) {
    bool created = false;
    int result = NoError;
    Descriptor fd(openForAppend(file, created, result));
    if (fd.get() < 0) return result;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return lastError(file);
    if (!S_ISREG(info.st_mode)) return AccessError;
    // A line left unended gets its end first, so the new record is never
    // read as the tail of a damaged one.
    const std::string start = endsInsideLine(file, info.st_size) ? "\r\n" : "";
    result = writeAndSync(fd.get(), start + withLineEnds(lines), file);
    if (result != NoError) {
        // Take back the part of the record that was written (a full disk or
        // a file-size limit stops a write part-way); the write's error is
        // the one to report.
        const int ignored = ::ftruncate(fd.get(), info.st_size);
        (void)ignored;
    }
    if (!fd.close() && result == NoError) result = lastError(file);
    if (result != NoError && created) ::unlink(file.c_str());
    if (result == NoError && created) result = syncDirectory(file.parent_path());
    return result;
}

int makeDirectory(const fs::path& directory) {
    // "MARS/" names the directory MARS, whose parent is the current one.
    const fs::path named = directory.has_filename() ? directory : directory.parent_path();
    if (::mkdir(named.c_str(), 0777) != 0) return lastError(named);
    return syncDirectory(named.parent_path());
}

bool fileExists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

int deleteFile(const fs::path& file) {
    if (::unlink(file.c_str()) != 0) return lastError(file);
    return NoError;
}

} // namespace brevane::files
