// The print file read one record at a time over arbitrary bytes. The first
// byte picks the read size and the buffer size, so lines straddle the
// reads. The lines must come out as the file layer splits a whole file,
// and the records as the whole-file rule takes them: every line that
// holds all the fields, in order, and a count of the damaged ones.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "files/line_reader.h"
#include "files/text_file.h"
#include "saved/print_file_reader.h"
#include "saved/saved_record.h"

namespace {

using brevane::files::LineReader;

LineReader::Source inPieces(std::string_view bytes, std::size_t piece) {
    auto position = std::make_shared<std::size_t>(0);
    return [bytes, piece, position](char* buffer, std::size_t size) -> long {
        const std::size_t n = std::min({size, piece, bytes.size() - *position});
        std::memcpy(buffer, bytes.data() + *position, n);
        *position += n;
        return static_cast<long>(n);
    };
}

void checkLines(std::string_view content, std::size_t piece, std::size_t bufferSize) {
    constexpr std::size_t Longest = 40;
    LineReader reader(inPieces(content, piece), Longest, bufferSize);
    std::string line;
    for (const std::string& expected : brevane::files::splitLines(std::string(content))) {
        const LineReader::Line got = reader.next(line);
        if (expected.size() > Longest ? got != LineReader::Line::TooLong
                                      : got != LineReader::Line::Read || line != expected)
            std::abort();
    }
    if (reader.next(line) != LineReader::Line::End) std::abort();
}

void checkRecords(std::string_view content, std::size_t piece) {
    brevane::PrintFileReader reader;
    reader.start(inPieces(content, piece));
    brevane::SavedFields got;
    brevane::SavedFields expected;
    int damaged = 0;
    for (const std::string& line : brevane::printFileRecords(std::string(content))) {
        if (brevane::readSavedFields(line, expected) < brevane::SavedFieldCount) {
            ++damaged;
            continue;
        }
        if (!reader.next(got) || got != expected) std::abort();
    }
    if (reader.next(got) || reader.hasMore() || reader.skipped() != damaged || reader.failed())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::size_t piece = 1 + (data[0] & 0x0f) * 13;
    const std::size_t bufferSize = 1 + (data[0] >> 4) * 5;
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    checkLines(content, piece, bufferSize);
    checkRecords(content, piece);
    return 0;
}
