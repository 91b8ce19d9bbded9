#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace brevane {

// Where the header parser takes the lines of a received message from: the
// traffic file being searched, or a list of lines.
class LineSource {
  public:
    virtual ~LineSource() = default;
    // The next line without its line end; false at the end of the lines.
    virtual bool readLine(std::string& line) = 0;
    // True once reading failed (an input/output error, not the end).
    virtual bool failed() const { return false; }
    // Hands back the line just read: the next read, or search, begins with
    // it. A parser that meets the next message's first line leaves it so.
    virtual void putBack(std::string line) = 0;
    // True once after a line longer than the longest kept has been read
    // (its end is lost); the next call says false again.
    virtual bool takeLongLine() { return false; }
};

// Lines held in memory, read from the first on.
class LineList : public LineSource {
  public:
    explicit LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool readLine(std::string& line) override {
        if (next_ >= lines_.size()) return false;
        line = lines_[next_++];
        return true;
    }
    void putBack(std::string line) override {
        if (next_ > 0) lines_[--next_] = std::move(line);
    }
    std::size_t linesRead() const { return next_; }

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

} // namespace brevane
