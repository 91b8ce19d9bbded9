// The list of a traffic file's messages over arbitrary bytes. The first
// byte picks the buffer size and the read size, so lines and keys straddle
// the reads. Every line that begins with "DE " is a message; each row read
// again at its offset is the row of the one pass, with the number and the
// date-time group the list keeps; a message is a repeat exactly when one
// before it has its number and a date-time group.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "files/text_file.h"
#include "platform/headless/traffic_bytes.h"
#include "traffic/message_list.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::size_t bufferSize = 64 + (data[0] & 0x3f) * 7;
    const std::size_t chunk = 1 + (data[0] >> 6) * 41;
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);

    brevane::TrafficBytes bytes(std::string(content), chunk);
    brevane::TrafficStream stream(bytes, bufferSize);
    const brevane::MessageList list(stream);
    check(!list.failed());
    std::size_t deLines = 0;
    for (const std::string& line : brevane::files::splitLines(std::string(content)))
        if (line.starts_with("DE ")) ++deLines;
    check(list.size() == deLines);

    std::vector<brevane::MessageRow> rows;
    brevane::TrafficBytes again(std::string(content), chunk);
    brevane::forEachRow(again, list, [&](const brevane::MessageRow& row) { rows.push_back(row); });
    check(rows.size() == list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const brevane::ListedMessage& message = list[i];
        check(brevane::rowAt(bytes, message) == rows[i]);
        check(rows[i].number == message.number() && rows[i].dtg == message.dtg());
        bool seenBefore = false;
        for (std::size_t j = 0; j < i && !message.dtg().empty(); ++j)
            seenBefore = seenBefore ||
                         (list[j].number() == message.number() && list[j].dtg() == message.dtg());
        check(message.repeat == seenBefore);
    }
    return 0;
}
