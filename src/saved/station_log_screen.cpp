/*
 * Lays out the station log as rows of fixed columns and lets the operator choose one. choose takes
 * the offsets and month counts from the index, but gets the entries themselves from the log by
 * offset, for the rows and once more for the chosen one. The log can therefore change under the
 * list, and both places handle an entry that is no longer there.
 */
#include "station_log_screen.h"

#include "message/month_names.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
// The date column holds "1530 02 JAN 27", which cuts off the zone. With the five blanks between
// them the columns take 77 cells.
constexpr long DateWidth = 14;
constexpr long ActionWidth = 16;
constexpr long NumberWidth = 7;
constexpr long DtgWidth = 14;
constexpr long AddresseeWidth = 11;
constexpr long DestinationWidth = 10;

// Longer text is cut and shorter text filled with blanks, so the columns of logRow stay under
// those of logHeading.
std::string column(std::string_view text, long width) {
    std::string shown = text::left(text, width);
    shown.resize(static_cast<std::size_t>(width), ' ');
    return shown;
}

std::string monthName(int month) {
    const int year = month / 100;
    std::string name(monthAbbreviation(month % 100));
    // std::to_string drops the leading zero of a year: 905 has year 9 and shows as "09".
    name += year < 10 ? " 0" : " ";
    return name + std::to_string(year);
}
} // namespace

std::string logRow(const LogEntry& entry) {
    return column(entry.date, DateWidth) + ' ' + column(logActionName(entry.action), ActionWidth) +
           ' ' + column(entry.origin.number, NumberWidth) + ' ' +
           column(entry.origin.dtg, DtgWidth) + ' ' + column(entry.addressee, AddresseeWidth) +
           ' ' + column(entry.destination, DestinationWidth);
}

std::string logHeading() {
    return column("Date", DateWidth) + ' ' + column("Done", ActionWidth) + ' ' +
           column("Number", NumberWidth) + ' ' + column("Date-Time Grp", DtgWidth) + ' ' +
           column("Addressee", AddresseeWidth) + ' ' + column("To", DestinationWidth);
}

std::string monthCountsLine(int month, const MonthCounts& counts) {
    return monthName(month) + ": " + std::to_string(counts.printed) + " printed, " +
           std::to_string(counts.saved) + " saved, " + std::to_string(counts.appended) +
           " appended";
}

std::optional<LogEntry> StationLogScreen::choose() {
    const StationLogIndex& index = log_.index();
    const std::vector<std::uint64_t>& offsets = index.offsets();
    const int month = log_.currentMonth();
    // Row 0 is the last offset: with 5 entries it takes offsets[4], and row 4 takes offsets[0].
    // offsets is the index's own vector, so a row keeps its entry only while nothing is added to
    // the index.
    const auto newestFirst = [&](std::size_t row) { return offsets[offsets.size() - 1 - row]; };
    const ScrollListSpec spec{
        "[ Station log " + log_.fileName() + " ]",
        logHeading(),
        "Enter takes it, Esc for Main Menu ",
        offsets.size(),
        [&](std::size_t row) {
            const std::optional<LogEntry> entry = log_.entryAt(newestFirst(row));
            return entry ? logRow(*entry) : std::string("(changed since it was read)");
        },
        {},
        {"", "This month   " + monthCountsLine(month, index.counts(month)),
         "Month before " + monthCountsLine(monthBefore(month), index.counts(monthBefore(month)))}};
    const std::optional<std::size_t> chosen = ui_.list.choose(spec, 0);
    if (!chosen) return std::nullopt;
    // The entry is fetched anew, as the list returns only a row number. If it is gone, the
    // operator is warned and the caller gets nothing, just as after Esc.
    if (std::optional<LogEntry> entry = log_.entryAt(newestFirst(*chosen))) return entry;
    ui_.messages.warn(log_.fileName() + " has changed since it was shown");
    return std::nullopt;
}

} // namespace brevane
