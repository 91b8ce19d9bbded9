// The station log comes from disk, where a crash, a full disk or a hand
// edit may have left anything: the reader takes any bytes, passes damaged
// lines over, and what it takes writes back as the very line it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/text_file.h"
#include "saved/station_log_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    brevane::StationLogIndex index;
    const std::size_t used = brevane::indexLogBytes(content, 0, index);
    if (used > content.size()) std::abort();
    for (const std::uint64_t offset : index.offsets()) {
        std::string_view line = std::string_view(content).substr(offset);
        line = line.substr(0, line.find('\n'));
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::optional<brevane::LogEntry> entry = brevane::parseLogEntry(line);
        if (!entry || brevane::logEntryLine(*entry) != line) std::abort();
        (void)brevane::handledBeforeText(index, entry->origin);
        (void)index.originOf(entry->fields);
        if (const std::optional<int> month = brevane::logDateMonth(entry->date))
            (void)index.counts(brevane::monthBefore(*month));
    }
    return 0;
}
