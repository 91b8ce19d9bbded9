/*
 * Ties a line stream to an opened file; stream() has one only after open returned 0.
 */
#include "traffic_file.h"

namespace brevane {

int TrafficFile::open(const std::filesystem::path& file) {
    close();
    const int error = file_.open(file);
    if (error == 0) stream_.emplace(static_cast<ByteSource&>(*this));
    return error;
}

void TrafficFile::close() {
    stream_.reset();
    file_.close();
}

} // namespace brevane
