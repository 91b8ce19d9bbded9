#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace brevane::files {

// A file read from the start in pieces, for files too large to read whole
// (traffic files). Closed when destroyed.
class ReadStream {
  public:
    ReadStream() = default;
    ~ReadStream() { close(); }
    ReadStream(const ReadStream&) = delete;
    ReadStream& operator=(const ReadStream&) = delete;

    // Opens a regular file for reading; anything else (a directory, a
    // device, a pipe) is refused with AccessError, so a read never waits.
    // Returns 0 or the error number.
    int open(const std::filesystem::path& file);
    // The same, the reading starting at byte offset (past the end: at the end).
    int open(const std::filesystem::path& file, std::uint64_t offset);
    // Reads up to size bytes: the count, 0 at the end, -1 when reading failed.
    long read(char* buffer, std::size_t size);
    // Makes the next read begin at the byte offset; false when it cannot.
    bool seek(std::uint64_t offset);
    void close();
    bool isOpen() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// What tells one state of a file from another that a reader must read
// again: which file the name holds (device and inode) and its size.
struct FileStamp {
    std::uint64_t identity = 0;
    std::uint64_t size = 0;
};
// The stamp of a regular file; nothing when the name holds none.
std::optional<FileStamp> fileStamp(const std::filesystem::path& file);

} // namespace brevane::files
