#include "traffic_stream.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brevane {

namespace {
// Enough room for the longest key, its line end and a good stretch of file.
constexpr std::size_t SmallestBuffer = 64;

const char* memmemOrNull(const char* data, std::size_t size, std::string_view needle) {
    return static_cast<const char*>(memmem(data, size, needle.data(), needle.size()));
}

// The first needle (a line end and a key) in the bytes, or nullptr. Lines
// that cannot match are passed over 16 positions at a time: only where a
// line end and the key's last character stand at the right distance are
// the bytes between compared.
const char* findNeedle(const char* data, std::size_t size, std::string_view needle) {
#if defined(__SSE2__)
    const std::size_t n = needle.size();
    const __m128i first = _mm_set1_epi8(needle.front());
    const __m128i last = _mm_set1_epi8(needle.back());
    std::size_t i = 0;
    for (; i + n - 1 + 16 <= size; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + n - 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        for (; mask != 0; mask &= mask - 1) {
            const char* candidate = data + i + static_cast<unsigned>(__builtin_ctz(mask));
            if (std::memcmp(candidate + 1, needle.data() + 1, n - 1) == 0) return candidate;
        }
    }
    return memmemOrNull(data + i, size - i, needle);
#else
    return memmemOrNull(data, size, needle);
#endif
}
} // namespace

TrafficStream::TrafficStream(ByteSource& source, std::size_t bufferSize, std::uint64_t startOffset)
    : source_(source), buffer_(std::max(bufferSize, SmallestBuffer)), bufferOffset_(startOffset) {}

bool TrafficStream::fill() {
    if (ended_) return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, available());
        bufferOffset_ += begin_;
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size()) return false; // full: nothing more fits
    const long got = source_.read(buffer_.data() + end_, buffer_.size() - end_);
    if (got <= 0) {
        ended_ = true;
        failed_ = got < 0;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

bool TrafficStream::want(std::size_t count) {
    while (available() < count)
        if (!fill()) return false;
    return true;
}

void TrafficStream::putBack(std::string line) {
    putBack_ = std::move(line);
    havePutBack_ = true;
}

bool TrafficStream::takeLongLine() {
    const bool seen = longLine_;
    longLine_ = false;
    return seen;
}

bool TrafficStream::readLine(std::string& line) {
    if (havePutBack_) {
        havePutBack_ = false;
        line = std::move(putBack_);
        return true;
    }
    line.clear();
    lineStart_ = bufferOffset_ + begin_;
    std::size_t length = 0; // of the whole line, also beyond what is kept
    char last = '\0';
    for (;;) {
        if (available() == 0 && !fill()) {
            atLineStart_ = true;
            if (length > LongestLine) longLine_ = true;
            return length > 0;
        }
        const char* from = buffer_.data() + begin_;
        const void* lineEnd = std::memchr(from, '\n', available());
        const std::size_t piece =
            lineEnd ? static_cast<std::size_t>(static_cast<const char*>(lineEnd) - from)
                    : available();
        if (line.size() < LongestLine)
            line.append(from, std::min(piece, LongestLine - line.size()));
        if (piece > 0) last = from[piece - 1];
        length += piece;
        begin_ += piece;
        if (lineEnd) {
            ++begin_;
            atLineStart_ = true;
            if (length > LongestLine + (last == '\r' ? 1 : 0)) longLine_ = true;
            // The CR of a CR LF; past the kept part it was never kept.
            if (last == '\r' && length <= LongestLine) line.pop_back();
            return true;
        }
    }
}

bool TrafficStream::matchesHere(std::string_view key, bool wholeLine) const {
    if (available() < key.size()) return false;
    const char* here = buffer_.data() + begin_;
    if (std::memcmp(here, key.data(), key.size()) != 0) return false;
    if (!wholeLine) return true;
    const std::size_t after = available() - key.size();
    const char* next = here + key.size();
    return after == 0 || next[0] == '\n' || (after >= 2 && next[0] == '\r' && next[1] == '\n');
}

bool TrafficStream::findLine(std::string_view key, bool wholeLine, std::string& line) {
    // A key that would not fit in the buffer with its line end cannot be
    // compared in place; no request is that long.
    if (key.size() + 2 > buffer_.size()) return false;
    // A line start inside the buffer is a line end followed by the key.
    needle_.assign(1, '\n');
    needle_.append(key);
    if (havePutBack_) {
        // A line handed back is looked at where it stood, before the rest.
        havePutBack_ = false;
        const bool matches = putBack_.compare(0, key.size(), key) == 0 &&
                             (!wholeLine || putBack_.size() == key.size());
        if (matches) {
            line = std::move(putBack_);
            return true;
        }
    }
    for (;;) {
        if (atLineStart_) {
            // The key, and the CR LF after it, when the file holds them.
            want(key.size() + 2);
            if (matchesHere(key, wholeLine)) return readLine(line);
            atLineStart_ = false;
        }
        const char* from = buffer_.data() + begin_;
        const char* found = findNeedle(from, available(), needle_);
        if (found != nullptr) {
            begin_ += static_cast<std::size_t>(found - from) + 1;
            atLineStart_ = true;
            continue;
        }
        if (ended_) {
            begin_ = end_;
            return false;
        }
        // A needle may begin in the last bytes and go on in the next read.
        begin_ = std::max(begin_, end_ - std::min(end_, needle_.size() - 1));
        fill();
    }
}

} // namespace brevane
