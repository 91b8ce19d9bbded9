#include "printer_channel.h"

namespace brevane {

namespace {
constexpr char FormFeed = 12;
// Bytes are handed to the port at the end of each page, or sooner when a
// page grows this large, so a printer that fails stops the job early.
constexpr std::size_t FlushSize = 4096;
} // namespace

void PrinterChannel::put(char byte) {
    pending_ += byte;
    if (++column_ >= LineWidth) lineEnd();
}

void PrinterChannel::send(std::string_view bytes) {
    const auto length = static_cast<int>(std::min<std::size_t>(bytes.size(), LineWidth + 1));
    if (column_ + length > LineWidth && length <= LineWidth) lineEnd();
    for (char byte : bytes)
        put(byte);
    if (pending_.size() >= FlushSize) flush();
}

void PrinterChannel::lineEnd() {
    pending_ += "\r\n";
    column_ = 0;
}

void PrinterChannel::tab(int column) {
    // A tab past the end of the line lands where it would on the next one;
    // counting blanks towards a column the count never reaches would not end.
    const int target = (std::max(column, 1) - 1) % LineWidth;
    if (column_ > target) lineEnd();
    while (column_ < target)
        put(' ');
}

void PrinterChannel::formFeed() {
    send(std::string_view(&FormFeed, 1));
}

bool PrinterChannel::flush() {
    if (!faulted_ && !pending_.empty() && !port_.send(pending_)) faulted_ = true;
    pending_.clear();
    return !faulted_;
}

bool PrinterChannel::finishPage() {
    if (flush() && !port_.endPage()) faulted_ = true;
    return !faulted_;
}

void PrinterChannel::sendFinalCode(std::string_view code) {
    if (!flush()) return;
    send(code);
    if (!pending_.empty()) port_.sendIgnoringFaults(pending_);
    pending_.clear();
}

bool PrinterChannel::endJob() {
    flush();
    const bool succeeded = port_.endJob() && !faulted_;
    faulted_ = false;
    return succeeded;
}

} // namespace brevane
