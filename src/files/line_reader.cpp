/*
 * Cuts lines out of a buffer whose unread part lies between begin_ and end_. next() gathers a line
 * piece by piece, calling fill() whenever that part runs out. Once the source gives 0 or less,
 * ended_ and failed_ keep the result and it is not called again.
 */
#include "line_reader.h"

#include <algorithm>
#include <cstring>

namespace brevane::files {

LineReader::LineReader(Source source, std::size_t longest, std::size_t bufferSize)
    : source_(std::move(source)), longest_(longest), buffer_(std::max<std::size_t>(bufferSize, 1)) {
}

bool LineReader::fill() {
    begin_ = end_ = 0;
    if (ended_) return false;
    const long got = source_(buffer_.data(), buffer_.size());
    if (got <= 0) {
        ended_ = true;
        failed_ = got < 0;
        return false;
    }
    end_ = static_cast<std::size_t>(got);
    return true;
}

LineReader::Line LineReader::next(std::string& line) {
    line.clear();
    bool started = false;
    // Kept up to one byte past the longest line, for the CR of a CR LF; a
    // line that went further is too long whatever its end.
    bool overflowed = false;
    for (;;) {
        if (begin_ == end_ && !fill()) {
            if (failed_) {
                line.clear();
                return Line::Failed;
            }
            if (!started) return Line::End;
            break;
        }
        started = true;
        const char* from = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* lineEnd = static_cast<const char*>(std::memchr(from, '\n', available));
        const std::size_t piece = lineEnd ? static_cast<std::size_t>(lineEnd - from) : available;
        // With longest_ 80 and 78 bytes held, room is 3: two more characters and a CR fit, and
        // dropping the CR leaves 80.
        const std::size_t room = longest_ + 1 - std::min(line.size(), longest_ + 1);
        line.append(from, std::min(piece, room));
        overflowed = overflowed || piece > room;
        begin_ += piece;
        if (lineEnd) {
            ++begin_;
            // Testing the gathered line also finds a CR that ended the previous buffer.
            if (!line.empty() && line.back() == '\r' && !overflowed) line.pop_back();
            break;
        }
    }
    if (overflowed || line.size() > longest_) {
        line.clear();
        return Line::TooLong;
    }
    return Line::Read;
}

} // namespace brevane::files
