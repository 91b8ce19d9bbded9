/*
 * Builds the in-memory index from the bytes of the log and answers questions from it.
 * indexLogBytes cuts the bytes into lines, parses them and passes the good ones to add, which
 * files each entry by offset, month, date-time group and field contents. The order of the calls to
 * add is the only measure of which entry is newer, so the log has to be fed from oldest to newest.
 */
#include "station_log_index.h"

#include <functional>

namespace brevane {

namespace {
constexpr int MonthsInYear = 12;
constexpr int YearsInCentury = 100;

// An empty number matches any other, so "12" and "13" both match "" but not each other. That is
// why add keeps numbers apart by plain equality and leaves this looser test to lookup.
bool sameNumber(const std::string& a, const std::string& b) {
    return a.empty() || b.empty() || a == b;
}

void count(MonthCounts& counts, LogAction action) {
    switch (action) {
    case LogAction::Saved:
        ++counts.saved;
        break;
    case LogAction::Appended:
        ++counts.appended;
        break;
    case LogAction::Deleted:
        break;
    // The three kinds of print all count as printed; an action added to LogAction would land here
    // too unless it gets its own case.
    default:
        ++counts.printed;
        break;
    }
}
} // namespace

std::size_t fieldsKey(const SavedFields& fields) {
    std::string joined;
    for (const std::string& field : fields) {
        // The zero after each field keeps the borders in the key: "AB", "C" and "A", "BC" would
        // otherwise join to the same text.
        joined += field;
        joined += '\0';
    }
    return std::hash<std::string>{}(joined);
}

void StationLogIndex::clear() {
    *this = StationLogIndex();
}

void StationLogIndex::add(const LogEntry& entry, std::uint64_t offset) {
    // The count of entries before this one serves as its age: a higher sequence is newer.
    const std::size_t sequence = offsets_.size();
    offsets_.push_back(offset);
    if (const std::optional<int> month = logDateMonth(entry.date))
        count(months_[*month], entry.action);
    const TrafficOrigin& origin = entry.origin;
    // An entry without a date-time group has its offset and month count by now, but lookup and
    // originOf will not find it.
    if (origin.dtg.empty()) return;
    origins_[fieldsKey(entry.fields)] = origin;
    HandledBefore what{entry.action, entry.destination, entry.date};
    std::vector<Handled>& numbers = byDtg_[origin.dtg];
    for (Handled& handled : numbers)
        if (handled.number == origin.number) {
            // One record is kept for each number of a group, so a later action replaces the
            // earlier one, sequence included.
            handled = {origin.number, sequence, std::move(what)};
            return;
        }
    numbers.push_back({origin.number, sequence, std::move(what)});
}

std::optional<HandledBefore> StationLogIndex::lookup(const TrafficOrigin& origin) const {
    if (origin.dtg.empty()) return std::nullopt;
    const auto found = byDtg_.find(origin.dtg);
    if (found == byDtg_.end()) return std::nullopt;
    const Handled* latest = nullptr;
    // Several records can match. With "12" at sequence 3 and an empty number at 5, a look-up of
    // "12" gives the one at 5.
    for (const Handled& handled : found->second)
        if (sameNumber(handled.number, origin.number) &&
            (latest == nullptr || handled.sequence > latest->sequence))
            latest = &handled;
    if (latest == nullptr) return std::nullopt;
    return latest->what;
}

std::string StationLogIndex::mark(const TrafficOrigin& origin) const {
    const std::optional<HandledBefore> handled = lookup(origin);
    return handled ? std::string(logActionMark(handled->action)) : std::string();
}

MonthCounts StationLogIndex::counts(int month) const {
    const auto found = months_.find(month);
    return found == months_.end() ? MonthCounts{} : found->second;
}

std::optional<TrafficOrigin> StationLogIndex::originOf(const SavedFields& fields) const {
    const auto found = origins_.find(fieldsKey(fields));
    if (found == origins_.end()) return std::nullopt;
    return found->second;
}

std::size_t indexLogBytes(std::string_view bytes, std::uint64_t offset, StationLogIndex& index) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find('\n', start);
        // The return value is the start of the unended rest, or the full size when the bytes end
        // in LF.
        if (end == std::string_view::npos) return start;
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // start counts within bytes; adding offset makes it a position in the log, which entryAt
        // needs.
        if (std::optional<LogEntry> entry = parseLogEntry(line)) index.add(*entry, offset + start);
        start = end + 1;
    }
}

std::string handledBeforeText(const StationLogIndex& index, const TrafficOrigin& origin) {
    const std::optional<HandledBefore> handled = index.lookup(origin);
    if (!handled) return {};
    return std::string(logActionName(handled->action)) + " " + handled->destination + " " +
           handled->date;
}

int monthBefore(int month) {
    const int year = month / 100;
    const int m = month % 100;
    if (m > 1) return year * 100 + m - 1;
    // January goes back to December of the year before, and year 00 to 99: 2701 gives 2612, and 1
    // gives 9912.
    return ((year + YearsInCentury - 1) % YearsInCentury) * 100 + MonthsInYear;
}

} // namespace brevane
