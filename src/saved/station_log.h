#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "configuration/configuration.h"
#include "platform/interfaces.h"
#include "record/marsgram.h"
#include "screen/message_windows.h"
#include "station_log_entry.h"
#include "station_log_index.h"

namespace brevane {

// The station log on disk, MARSGRAM.LOG in the directory of the saved
// MARSgrams. Lines are only ever added, each whole and synced, after the
// work they tell of was done; a log that cannot be written is a warning
// and never stops the work. The index is built by the first look at the
// log and then read on from where it stopped, so the log is read once a
// run however often it is asked.
class StationLog {
  public:
    StationLog(const std::filesystem::path& dataDirectory, const Configuration& config,
               Clock& clock, MessageWindows& messages)
        : dataDirectory_(dataDirectory), config_(config), clock_(clock), messages_(messages) {}

    // The log's name as the operator sees it (the saved path and MARSGRAM.LOG).
    std::string fileName() const;

    // The entry for the MARSgram, dated now.
    LogEntry entryFor(LogAction action, const Marsgram& marsgram,
                      const std::string& destination) const;
    LogEntry entryFor(LogAction action, const SavedFields& fields, const TrafficOrigin& origin,
                      const std::string& destination) const;
    // Adds the entries in one write. When that fails, one warning names
    // the log; false then.
    bool append(const std::vector<LogEntry>& entries);
    bool append(LogAction action, const Marsgram& marsgram, const std::string& destination);

    // This month as the index counts months: yy * 100 + month.
    int currentMonth() const;

    // The index of the log as it now stands on disk.
    const StationLogIndex& index();
    // The entry of the line at offset (an offset of the index).
    std::optional<LogEntry> entryAt(std::uint64_t offset) const;

  private:
    std::filesystem::path onDisk() const;
    // Reads what was added to the log since the last look; a log that was
    // replaced or cut is read again from its start.
    void refresh();
    void readFrom(const std::filesystem::path& file, std::uint64_t offset);

    const std::filesystem::path& dataDirectory_;
    const Configuration& config_;
    Clock& clock_;
    MessageWindows& messages_;

    StationLogIndex index_;
    std::filesystem::path indexedFile_;
    std::uint64_t indexedIdentity_ = 0;
    std::uint64_t indexedEnd_ = 0;
};

// The index of the station log of the data directory, read once, for a
// look at it apart from the program (brevane --list).
StationLogIndex readStationLogIndex(const std::filesystem::path& dataDirectory,
                                    const Configuration& config);

// The line that the warning for a log that could not be written shows.
std::string logFailureText(const std::string& fileName, int errorNumber);

} // namespace brevane
