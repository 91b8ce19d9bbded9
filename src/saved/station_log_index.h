#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "station_log_entry.h"

namespace brevane {

// What the log says was last done with a traffic message.
struct HandledBefore {
    LogAction action = LogAction::Saved;
    std::string destination;
    std::string date;
    friend bool operator==(const HandledBefore&, const HandledBefore&) = default;
};

// How many MARSgrams of one month were printed, saved and appended.
struct MonthCounts {
    int printed = 0;
    int saved = 0;
    int appended = 0;
    friend bool operator==(const MonthCounts&, const MonthCounts&) = default;
};

// The log's lines as the program asks about them, built by one reading
// of the log and kept up to date as lines are added, so a look-up never
// reads the file: what was last done with a message, the counts of a
// month, where each line lies.
//
// A message is the same as one in the log when their date-time groups are
// the same and their numbers are too, or one of the numbers is unknown (a
// message taken by its date-time group). A MARSgram without a date-time
// group of its traffic is never the same as another.
class StationLogIndex {
  public:
    void clear();
    // The entry of the line at offset, newer than every entry added before.
    void add(const LogEntry& entry, std::uint64_t offset);

    std::optional<HandledBefore> lookup(const TrafficOrigin& origin) const;
    // The mark of the list: the latest action's mark, "" when none.
    std::string mark(const TrafficOrigin& origin) const;
    // The counts of yy * 100 + month.
    MonthCounts counts(int month) const;
    // The traffic origin of the latest entry that holds these 22 fields
    // and one, for a MARSgram that comes back from a saved file or the
    // print file.
    std::optional<TrafficOrigin> originOf(const SavedFields& fields) const;
    // Where the entries' lines begin, oldest first.
    const std::vector<std::uint64_t>& offsets() const { return offsets_; }

  private:
    struct Handled {
        std::string number;
        std::size_t sequence = 0;
        HandledBefore what;
    };
    std::unordered_map<std::string, std::vector<Handled>> byDtg_;
    std::unordered_map<int, MonthCounts> months_;
    std::unordered_map<std::size_t, TrafficOrigin> origins_;
    std::vector<std::uint64_t> offsets_;
};

// A key for the fields of a MARSgram, for originOf.
std::size_t fieldsKey(const SavedFields& fields);

// Adds to the index every whole line of bytes (the log from offset on):
// lines ended by LF or CR LF; a damaged line is passed over. Returns how
// many bytes the whole lines took, so the caller reads on from there and
// an unended last line (a write cut short) is looked at again once it has
// its end.
std::size_t indexLogBytes(std::string_view bytes, std::uint64_t offset, StationLogIndex& index);

// What the warning says was done with a message before: the latest
// action, its file or printer and its date ("SAVED MG012.TXT 1530 02 JAN
// 27 PST"); "" when the log knows nothing of it.
std::string handledBeforeText(const StationLogIndex& index, const TrafficOrigin& origin);

// The month before yy * 100 + month.
int monthBefore(int month);

} // namespace brevane
