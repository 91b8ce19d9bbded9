/*
 * Sends line feeds and joined strings; the count is clamped before the cast, where a negative one
 * would become a huge length.
 */
#include "page_lines.h"

#include <algorithm>

namespace brevane {

namespace {
constexpr int LinesPerPage = 66;
}

void sendLineFeeds(PrinterChannel& channel, int count) {
    channel.send(std::string(static_cast<std::size_t>(std::clamp(count, 0, LinesPerPage)), '\n'));
}

void sendLine(PrinterChannel& channel, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts)
        channel.send(part);
}

} // namespace brevane
