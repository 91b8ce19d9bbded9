#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "traffic/traffic_stream.h"

namespace brevane {

// A traffic file in memory, handed out at most chunk bytes a read so that
// lines and keys straddle the reads; a read that starts at or past
// failAfter fails.
class TrafficBytes : public ByteSource {
  public:
    TrafficBytes(std::string bytes, std::size_t chunk, long failAfter = -1)
        : bytes_(std::move(bytes)), chunk_(chunk), failAfter_(failAfter) {}
    long read(char* buffer, std::size_t size) override {
        if (failAfter_ >= 0 && static_cast<long>(position_) >= failAfter_) return -1;
        const std::size_t n = std::min({size, chunk_, bytes_.size() - position_});
        bytes_.copy(buffer, n, position_);
        position_ += n;
        return static_cast<long>(n);
    }
    bool seek(std::uint64_t offset) override {
        if (offset > bytes_.size()) return false;
        position_ = offset;
        return true;
    }

  private:
    std::string bytes_;
    std::size_t chunk_;
    long failAfter_;
    std::size_t position_ = 0;
};

} // namespace brevane
