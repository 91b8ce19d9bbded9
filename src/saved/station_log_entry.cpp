/*
 * Turns a log entry into its line and a line back into an entry, and gives the names of actions
 * and the month number of a date. logEntryLine and parseLogEntry have to agree on the order of the
 * fields: six of the log's own, then those of the MARSgram. The action is written as its name, so
 * both directions go through the ActionNames table. The functions keep no state and do not touch
 * the file themselves.
 */
#include "station_log_entry.h"

#include <array>

#include "files/quoted_fields.h"
#include "message/month_names.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
struct ActionName {
    LogAction action;
    std::string_view name;
};
// The rows stand in the order of LogAction, because logActionName takes a row by the action's
// number. The names are also compared letter for letter when a line is read, so after a name is
// changed the lines that hold the old one are refused.
constexpr auto ActionNames = std::to_array<ActionName>({
    {LogAction::Saved, "SAVED"},
    {LogAction::Appended, "APPENDED"},
    {LogAction::PrintedForm, "PRINTED FORM"},
    {LogAction::PrintedPlain, "PRINTED PLAIN"},
    {LogAction::PrintedFileRun, "PRINTED FILE RUN"},
    {LogAction::Deleted, "DELETED"},
});
// This counts the rows against the last action, so Deleted has to stay last in LogAction. It does
// not check the order of the rows.
static_assert(ActionNames.size() == static_cast<std::size_t>(LogAction::Deleted) + 1);

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
} // namespace

std::string_view logActionName(LogAction action) {
    return ActionNames[static_cast<std::size_t>(action)].name;
}

std::optional<LogAction> logActionNamed(std::string_view name) {
    for (const ActionName& entry : ActionNames)
        if (entry.name == name) return entry.action;
    return std::nullopt;
}

std::string_view logActionMark(LogAction action) {
    switch (action) {
    case LogAction::PrintedForm:
    case LogAction::PrintedPlain:
    case LogAction::PrintedFileRun:
        return "PRINTED";
    default:
        return logActionName(action);
    }
}

std::string logEntryLine(const LogEntry& entry) {
    std::vector<std::string> fields;
    fields.reserve(LogFieldCount);
    for (std::string_view head :
         {std::string_view(entry.date), logActionName(entry.action),
          std::string_view(entry.origin.number), std::string_view(entry.origin.dtg),
          std::string_view(entry.addressee), std::string_view(entry.destination)})
        fields.push_back(files::quoted(head));
    for (const std::string& field : entry.fields)
        fields.push_back(files::quoted(field));
    return files::joinFields(fields);
}

// The reader of the data files forgives a lot (bare fields, blanks, text
// after a closing quote); a log line is taken only when it is exactly 28
// quoted fields joined by commas, as the log writes them, so a cut or
// mended line is never half believed.
std::optional<LogEntry> parseLogEntry(std::string_view line) {
    std::array<std::string_view, LogFieldCount> fields;
    std::size_t at = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A comma must stand before each field but the first, and at++ steps over it. The next
        // quote ends a field, so "A"B", is refused at the B.
        if (i > 0 && (at >= line.size() || line[at++] != ',')) return std::nullopt;
        if (at >= line.size() || line[at] != '"') return std::nullopt;
        const std::size_t end = line.find('"', at + 1);
        if (end == std::string_view::npos) return std::nullopt;
        fields[i] = line.substr(at + 1, end - at - 1);
        at = end + 1;
    }
    // Even one blank or CR after the last field refuses the line, so the caller takes off the line
    // end first.
    if (at != line.size()) return std::nullopt;
    const std::optional<LogAction> action = logActionNamed(fields[1]);
    if (!action) return std::nullopt;
    // The fields so far are views into line; the entry copies them and can outlive it.
    LogEntry entry{std::string(fields[0]),
                   *action,
                   {std::string(fields[2]), std::string(fields[3])},
                   std::string(fields[4]),
                   std::string(fields[5]),
                   {}};
    for (std::size_t i = 0; i < entry.fields.size(); ++i)
        entry.fields[i] = fields[LogHeadFieldCount + i];
    return entry;
}

// "HHMM DD MON YY ZONE": the month in characters 9-11, the year in 13-14.
std::optional<int> logDateMonth(std::string_view date) {
    const std::string month = text::mid(date, 9, 3);
    const std::string year = text::mid(date, 13, 2);
    // The digits are checked before std::stoi, which throws on text that is no number. "1530 02
    // JAN 27 PST" gives JAN and 27, so 27 * 100 + 0 + 1 = 2701.
    if (!isDigits(year) || year.size() != 2 || text::mid(date, 12, 1) != " ") return std::nullopt;
    for (std::size_t m = 0; m < MonthAbbreviations.size(); ++m)
        if (MonthAbbreviations[m] == month) return std::stoi(year) * 100 + static_cast<int>(m) + 1;
    return std::nullopt;
}

} // namespace brevane
