/*
 * Pairs the file with a line stream that is rebuilt on every successful open or restart and
 * dropped before the file closes.
 */
#include "traffic_file.h"

namespace brevane {

int TrafficFile::open(const std::filesystem::path& file) {
    close();
    const int error = file_.open(file);
    if (error == 0) stream_.emplace(static_cast<ByteSource&>(*this));
    return error;
}

bool TrafficFile::restartAt(std::uint64_t offset) {
    if (!file_.seek(offset)) return false;
    // A new stream, since the old one still buffers bytes from before the seek and may have ended.
    stream_.emplace(static_cast<ByteSource&>(*this), TrafficStream::DefaultBufferSize, offset);
    return true;
}

void TrafficFile::close() {
    stream_.reset();
    file_.close();
}

} // namespace brevane
