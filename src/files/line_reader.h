#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace brevane::files {

// Lines of a file taken one after the other through a buffer of a fixed
// size, so a file of any length is read in the same memory. The lines are
// those of splitLines: CR LF and LF alone end a line, and a last line
// without an end is a line. A line longer than the longest one wanted is
// passed over whole, and only reported, so a damaged file cannot make a
// line fill the memory.
class LineReader {
  public:
    // Where the bytes come from: up to size bytes into the buffer, giving
    // the count, 0 at the end, -1 when reading failed.
    using Source = std::function<long(char* buffer, std::size_t size)>;
    static constexpr std::size_t DefaultBufferSize = 64 * 1024;

    enum class Line { Read, TooLong, End, Failed };

    LineReader(Source source, std::size_t longest, std::size_t bufferSize = DefaultBufferSize);

    // The next line into line (empty unless Read). After End or Failed
    // every call gives the same.
    Line next(std::string& line);

  private:
    // Reads more bytes into the emptied buffer; false at the end or on a
    // failed read.
    bool fill();

    Source source_;
    std::size_t longest_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

} // namespace brevane::files
