#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "saved_record.h"

namespace brevane {

// The station log MARSGRAM.LOG, beside the print file: one line for every
// MARSgram the station finished, written after the work was done. A line
// is the quoted-field format of the data files:
//   date, action, message number, date-time group, addressee, destination,
// then the MARSgram's 22 fields as a saved file holds them, so the log is
// also a copy of every MARSgram that left the station.
inline constexpr const char* StationLogLeaf = "MARSGRAM.LOG";
inline constexpr int LogHeadFieldCount = 6;
inline constexpr int LogFieldCount = LogHeadFieldCount + SavedFieldCount;

enum class LogAction { Saved, Appended, PrintedForm, PrintedPlain, PrintedFileRun, Deleted };

// The action as the log and the screen name it ("PRINTED FORM").
std::string_view logActionName(LogAction action);
std::optional<LogAction> logActionNamed(std::string_view name);
// The short mark of an action: "PRINTED" for the three prints, the name
// itself for the others.
std::string_view logActionMark(LogAction action);

struct LogEntry {
    std::string date; // the time of receipt form: "1530 02 JAN 27 PST"
    LogAction action = LogAction::Saved;
    TrafficOrigin origin;
    std::string addressee;
    std::string destination; // "MG012.TXT", "MARSGRAM.LIS" or the printer
    SavedFields fields;
};

// The entry's line, without its line end.
std::string logEntryLine(const LogEntry& entry);

// The entry a line holds, or nothing for a damaged line: one that is not
// exactly 28 quoted fields with a known action (a line cut short by a
// crash, a hand edit, a line of another file).
std::optional<LogEntry> parseLogEntry(std::string_view line);

// The year (two digits) and month of a log date, as one number yy * 100 +
// month; nothing when the date is not in the time of receipt form.
std::optional<int> logDateMonth(std::string_view date);

} // namespace brevane
