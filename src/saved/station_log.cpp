/*
 * Appends entries to the station log file and keeps an index of that file in memory. Appending
 * touches only the file; the index catches up when index() is next called, normally by reading
 * just the bytes added since. entryAt goes back to the file for one entry, given the offset where
 * its line starts.
 */
#include "station_log.h"

#include "files/file_errors.h"
#include "files/read_stream.h"
#include "files/text_file.h"
#include "message/time_of_receipt.h"
#include "saved_names.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr std::size_t ReadPiece = 1024 * 1024;
// No whole line comes near this: 28 fields of a received line each.
constexpr std::size_t LongestLogLine = 256 * 1024;
constexpr std::string_view Shortened = "...";
// A whole entry is a few hundred bytes: one piece reads it.
constexpr std::size_t EntryPiece = 4096;

// Whole lines are indexed as they come; a line longer than any entry is
// passed over up to its end, so a damaged log cannot fill the memory.
// Returns the offset up to which the lines were read.
std::uint64_t indexLogFile(const std::filesystem::path& file, std::uint64_t offset,
                           StationLogIndex& index) {
    files::ReadStream stream;
    // The offset comes back unchanged when the file cannot be opened, so a later call starts at
    // the same place.
    if (stream.open(file, offset) != files::NoError) return offset;
    std::string pending;
    std::string piece(ReadPiece, '\0');
    bool skipping = false;
    for (;;) {
        const long got = stream.read(piece.data(), piece.size());
        if (got <= 0) break;
        std::string_view bytes(piece.data(), static_cast<std::size_t>(got));
        // The rest of an overlong line may span several pieces: those without a line end are
        // counted and dropped whole.
        if (skipping) {
            const std::size_t end = bytes.find('\n');
            if (end == std::string_view::npos) {
                offset += bytes.size();
                continue;
            }
            offset += end + 1;
            bytes.remove_prefix(end + 1);
            skipping = false;
        }
        pending.append(bytes);
        // Offset is the file position of the first byte in pending. What indexLogBytes leaves
        // unused is an unfinished line, which stays in front of the next piece.
        const std::size_t used = indexLogBytes(pending, offset, index);
        offset += used;
        pending.erase(0, used);
        if (pending.size() > LongestLogLine) {
            offset += pending.size();
            pending.clear();
            skipping = true;
        }
    }
    return offset;
}
} // namespace

std::string logFailureText(const std::string& fileName, int errorNumber) {
    const std::string before = "Station log ";
    const std::string after = " not written (error " + std::to_string(errorNumber) + ")!";
    const long room = static_cast<long>(LongestWarning - before.size() - after.size());
    std::string name = fileName;
    // The end of the name is kept because the file's own name stands there. The dots count towards
    // the room: with room for 20, a name of 30 characters becomes "..." and its last 17.
    if (static_cast<long>(name.size()) > room)
        name =
            std::string(Shortened) + text::right(name, room - static_cast<long>(Shortened.size()));
    return before + name + after;
}

std::string StationLog::fileName() const {
    return std::string(savedPrefix(config_.savedPath)) + StationLogLeaf;
}

std::filesystem::path StationLog::onDisk() const {
    return files::resolveName(dataDirectory_, fileName());
}

LogEntry StationLog::entryFor(LogAction action, const Marsgram& marsgram,
                              const std::string& destination) const {
    return entryFor(action, savedFieldsOf(marsgram), marsgram.origin, destination);
}

LogEntry StationLog::entryFor(LogAction action, const SavedFields& fields,
                              const TrafficOrigin& origin, const std::string& destination) const {
    return {localTimeOfReceipt(clock_.now(), config_.torTimeZone),
            action,
            origin,
            fields[SavedAddresseeField],
            destination,
            fields};
}

bool StationLog::append(LogAction action, const Marsgram& marsgram,
                        const std::string& destination) {
    return append({entryFor(action, marsgram, destination)});
}

// All entries go out in one appendLines call, so a failure gives one warning however many there
// are. An empty list succeeds without touching the file.
bool StationLog::append(const std::vector<LogEntry>& entries) {
    if (entries.empty()) return true;
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (const LogEntry& entry : entries)
        lines.push_back(logEntryLine(entry));
    const int result = files::appendLines(onDisk(), lines);
    if (result == files::NoError) return true;
    messages_.warn(logFailureText(fileName(), result));
    return false;
}

int StationLog::currentMonth() const {
    const DateTime now = clock_.now();
    // Year and month as one number: March 1991 gives 91 * 100 + 3 = 9103.
    return (now.year % 100) * 100 + now.month;
}

// The reference is to the member itself, so a later call can change or empty what the caller is
// looking at.
const StationLogIndex& StationLog::index() {
    refresh();
    return index_;
}

void StationLog::refresh() {
    const std::filesystem::path file = onDisk();
    const std::optional<files::FileStamp> stamp = files::fileStamp(file);
    // The index is continued only for the same path and identity and a file no shorter than what
    // was read. Indexed up to 5000, a size of 5200 reads on from 5000, while 4800 starts again
    // from 0. A missing file leaves the index empty.
    const bool same = stamp && file == indexedFile_ && stamp->identity == indexedIdentity_ &&
                      stamp->size >= indexedEnd_;
    if (!same) {
        index_.clear();
        indexedEnd_ = 0;
    }
    indexedFile_ = file;
    indexedIdentity_ = stamp ? stamp->identity : 0;
    if (stamp && stamp->size > indexedEnd_) readFrom(file, indexedEnd_);
}

void StationLog::readFrom(const std::filesystem::path& file, std::uint64_t offset) {
    indexedEnd_ = indexLogFile(file, offset, index_);
}

StationLogIndex readStationLogIndex(const std::filesystem::path& dataDirectory,
                                    const Configuration& config) {
    StationLogIndex index;
    indexLogFile(files::resolveName(dataDirectory,
                                    std::string(savedPrefix(config.savedPath)) + StationLogLeaf),
                 0, index);
    return index;
}

std::optional<LogEntry> StationLog::entryAt(std::uint64_t offset) const {
    files::ReadStream stream;
    if (stream.open(onDisk(), offset) != files::NoError) return std::nullopt;
    std::string line;
    std::string piece(EntryPiece, '\0');
    while (line.size() <= LongestLogLine) {
        const long got = stream.read(piece.data(), piece.size());
        // The file ended before a line end was found, so the unfinished line is not taken as an
        // entry.
        if (got <= 0) return std::nullopt;
        const std::string_view bytes(piece.data(), static_cast<std::size_t>(got));
        const std::size_t end = bytes.find('\n');
        line.append(bytes.substr(0, end));
        if (end == std::string_view::npos) continue;
        // Removed only once the line is complete, as a piece may end between the carriage return
        // and the line feed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return parseLogEntry(line);
    }
    return std::nullopt;
}

} // namespace brevane
