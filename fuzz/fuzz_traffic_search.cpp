// The traffic file's line splitter and search over arbitrary bytes. The
// first byte picks the buffer size and the read size, so lines and keys
// straddle the reads; the lines must come out as the file layer splits
// them, and a search must find only lines that begin with its key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "files/text_file.h"
#include "platform/headless/traffic_bytes.h"
#include "traffic/traffic_stream.h"

namespace {

void checkLines(std::string_view content, std::size_t bufferSize, std::size_t chunk) {
    brevane::TrafficBytes bytes(std::string(content), chunk);
    brevane::TrafficStream stream(bytes, bufferSize);
    std::vector<std::string> expected = brevane::files::splitLines(std::string(content));
    std::string line;
    std::size_t n = 0;
    while (stream.readLine(line)) {
        if (n >= expected.size()) std::abort();
        if (expected[n].size() <= brevane::TrafficStream::LongestLine && line != expected[n])
            std::abort();
        ++n;
    }
    if (n != expected.size()) std::abort();
}

void checkSearch(std::string_view content, std::size_t bufferSize, std::size_t chunk,
                 std::string_view key, bool wholeLine) {
    brevane::TrafficBytes bytes(std::string(content), chunk);
    brevane::TrafficStream stream(bytes, bufferSize);
    std::string line;
    std::size_t found = 0;
    while (stream.findLine(key, wholeLine, line)) {
        if (line.compare(0, key.size(), key) != 0) std::abort();
        if (wholeLine && line.size() != key.size()) std::abort();
        ++found;
    }
    // Every matching line is found, wherever it lies in the buffer.
    std::size_t expected = 0;
    for (const std::string& each : brevane::files::splitLines(std::string(content)))
        if (each.compare(0, key.size(), key) == 0 && (!wholeLine || each.size() == key.size()))
            ++expected;
    if (found != expected) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::size_t bufferSize = 64 + (data[0] & 0x3f) * 7;
    const std::size_t chunk = 1 + (data[0] >> 6) * 41;
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    checkLines(content, bufferSize, chunk);
    checkSearch(content, bufferSize, chunk, "DE ABCD034", false);
    checkSearch(content, bufferSize, chunk, "DE AB", true);
    checkSearch(content, bufferSize, chunk, "R 221430Z DEC 26", false);
    return 0;
}
