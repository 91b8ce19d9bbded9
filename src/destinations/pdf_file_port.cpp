/*
 * Gathers the bytes of each print job into one PDF document: the first send() starts the write,
 * later ones add to it, and endJob() puts it in place and readies the port for the next job.
 */
#include "pdf_file_port.h"

namespace brevane {

bool PdfFilePort::fail(const std::string& reason) {
    failed_ = true;
    if (reason_.empty()) reason_ = reason;
    return false;
}

bool PdfFilePort::send(const std::string& bytes) {
    if (failed_) return false;
    if (!write_) {
        if (path_.empty()) return fail("No PDF file named");
        write_.emplace(path_);
    }
    return write_->write(bytes) || fail(write_->reason());
}

bool PdfFilePort::endJob() {
    // A job that sent nothing has no write and succeeds, leaving the file alone. After a failure
    // finish() is not called, and the reset below discards the temporary file.
    const bool succeeded = !failed_ && (!write_ || write_->finish() || fail(write_->reason()));
    write_.reset();
    lastReason_ = succeeded ? std::string() : reason_;
    reason_.clear();
    failed_ = false;
    return succeeded;
}

} // namespace brevane
