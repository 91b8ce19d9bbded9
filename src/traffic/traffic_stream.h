#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "line_source.h"

namespace brevane {

// Where the bytes of a traffic file come from.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Up to size bytes: the count, 0 at the end, -1 when reading failed.
    virtual long read(char* buffer, std::size_t size) = 0;
    // Makes the next read begin at the byte offset; false when the source
    // cannot be read from there.
    virtual bool seek(std::uint64_t /*offset*/) { return false; }
};

// A traffic file read front to back through one buffer, so a file of any
// size is searched in the same memory. CR LF and LF alone both end a line;
// a last line without an end is a line; every other byte, NUL included,
// belongs to its line.
class TrafficStream : public LineSource {
  public:
    static constexpr std::size_t DefaultBufferSize = 256 * 1024;
    // Lines of a message are kept up to this length; the rest of a longer
    // line is passed over.
    static constexpr std::size_t LongestLine = 4096;

    // The source's next byte is at startOffset of the file, at a line start.
    explicit TrafficStream(ByteSource& source, std::size_t bufferSize = DefaultBufferSize,
                           std::uint64_t startOffset = 0);

    bool readLine(std::string& line) override;
    bool failed() const override { return failed_; }
    void putBack(std::string line) override;
    bool takeLongLine() override;

    // Reads on to the next line that begins with key and, when wholeLine,
    // holds nothing after it. That line is read (into line) and the stream
    // stands after it. False when the file ends first. The lines passed
    // over are compared where they lie in the buffer, never copied.
    bool findLine(std::string_view key, bool wholeLine, std::string& line);

    // The offset in the file of the line last read or found (a line handed
    // back is the line last read, so it keeps its offset).
    std::uint64_t lineStart() const { return lineStart_; }

  private:
    std::size_t available() const { return end_ - begin_; }
    // Moves the unread bytes to the front and reads more behind them; false
    // when nothing more came (the end of the file, or a failed read).
    bool fill();
    // Makes count bytes available from the current position if the file
    // holds them; false when it ends first.
    bool want(std::size_t count);
    // Whether the bytes at the current position begin a line that matches.
    // Only called with the key and the two bytes after it available, or at
    // the end of the file.
    bool matchesHere(std::string_view key, bool wholeLine) const;

    ByteSource& source_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    // The offset in the file of the buffer's first byte.
    std::uint64_t bufferOffset_ = 0;
    std::uint64_t lineStart_ = 0;
    bool atLineStart_ = true;
    bool ended_ = false;
    bool failed_ = false;
    bool longLine_ = false;
    // A line handed back, read again before the buffer.
    bool havePutBack_ = false;
    std::string putBack_;
    std::string needle_;
};

} // namespace brevane
