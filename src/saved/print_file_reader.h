#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "files/line_reader.h"
#include "files/read_stream.h"
#include "saved_record.h"

namespace brevane {

// The print file read one record at a time, front to back, as a pass of
// the sheet feeder uses them: however many MARSgrams it holds, only the
// record being printed and the next one are in memory. The next whole
// record is always read ahead, so a page knows whether another follows.
// Blank lines hold no record; a damaged record (too few fields, or a line
// longer than any record) is passed over and counted.
class PrintFileReader {
  public:
    // No record line comes near this: 22 fields of a received line each.
    static constexpr std::size_t LongestRecordLine = 256 * 1024;

    // Opens the file and reads its first whole record. Returns 0 or the
    // error number.
    int open(const std::filesystem::path& file);
    // Reads the records from any source instead (tests and fuzzing).
    void start(files::LineReader::Source source);
    void close();

    // The next whole record; false when there is none.
    bool next(SavedFields& fields);
    bool hasMore() const { return haveAhead_; }
    // Damaged records passed over so far.
    int skipped() const { return skipped_; }
    // Reading stopped before the end of the file.
    bool failed() const { return failed_; }

  private:
    void readAhead();

    files::ReadStream file_;
    std::optional<files::LineReader> lines_;
    std::string line_;
    SavedFields ahead_;
    bool haveAhead_ = false;
    int skipped_ = 0;
    bool failed_ = false;
};

} // namespace brevane
