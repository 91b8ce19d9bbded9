#pragma once
#include <filesystem>
#include <optional>

#include "files/read_stream.h"
#include "traffic_stream.h"

namespace brevane {

// The traffic file of a file run, open from the first search to the end of
// the run and read as one stream of lines.
class TrafficFile : public ByteSource {
  public:
    // Returns 0 or the error number of the failed open.
    int open(const std::filesystem::path& file);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    // The lines of the open file, from where the last read stopped.
    TrafficStream& stream() { return *stream_; }

    // Reads of the stream go on from where the file stands: after the file
    // was read elsewhere (a row of the list), restart the stream first.
    bool restartAt(std::uint64_t offset);

    long read(char* buffer, std::size_t size) override { return file_.read(buffer, size); }
    bool seek(std::uint64_t offset) override { return file_.seek(offset); }

  private:
    files::ReadStream file_;
    std::optional<TrafficStream> stream_;
};

} // namespace brevane
