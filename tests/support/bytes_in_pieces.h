#pragma once
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "files/line_reader.h"

namespace brevane::testing {

// The bytes of content as a file hands them over, at most piece bytes a
// read, so lines straddle the reads; with failAtEnd the read after the
// last byte fails instead of reporting the end.
inline files::LineReader::Source bytesInPieces(std::string content, std::size_t piece,
                                               bool failAtEnd = false) {
    auto position = std::make_shared<std::size_t>(0);
    return [content = std::move(content), piece, failAtEnd, position](char* buffer,
                                                                      std::size_t size) -> long {
        const std::size_t n = std::min({size, piece, content.size() - *position});
        if (n == 0) return failAtEnd ? -1 : 0;
        std::memcpy(buffer, content.data() + *position, n);
        *position += n;
        return static_cast<long>(n);
    };
}

} // namespace brevane::testing
