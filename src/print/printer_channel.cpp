#include "printer_channel.h"

#include <algorithm>

namespace brevane {

namespace {
constexpr char FormFeed = 12;
constexpr char Tab = 9;
// Bytes are handed to the port at the end of each page, or sooner when a
// page grows this large, so a printer that fails stops the job early.
constexpr std::size_t FlushSize = 4096;
} // namespace

void PrinterChannel::put(char byte) {
    pending_ += byte;
    if (++column_ >= LineWidth) lineEnd();
}

void PrinterChannel::makeRoom(std::size_t length) {
    const auto columns = static_cast<int>(std::min<std::size_t>(length, LineWidth + 1));
    if (column_ + columns > LineWidth && columns <= LineWidth) lineEnd();
}

void PrinterChannel::sendString(std::string_view bytes) {
    makeRoom(bytes.size());
    for (char byte : bytes)
        put(byte);
}

void PrinterChannel::send(std::string_view bytes) {
    for (std::size_t tab = bytes.find(Tab); tab != std::string_view::npos; tab = bytes.find(Tab)) {
        sendString(bytes.substr(0, tab));
        this->tab((column_ / TabWidth + 1) * TabWidth + 1);
        bytes.remove_prefix(tab + 1);
    }
    sendString(bytes);
    if (pending_.size() >= FlushSize) flush();
}

// The code's place covers its bytes and any line end the channel put among
// them; the line end after its last byte is the channel's own.
void PrinterChannel::sendCode(PrinterRole role, std::string_view bytes) {
    makeRoom(bytes.size());
    const std::size_t at = pending_.size();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        pending_ += bytes[i];
        if (++column_ >= LineWidth && i + 1 < bytes.size()) lineEnd();
    }
    codes_.push_back({role, at, pending_.size() - at});
    if (column_ >= LineWidth) lineEnd();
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

void PrinterChannel::loadPaper(PrinterPaper paper) {
    flush();
    port_.loadPaper(paper);
}

void PrinterChannel::tellCodes() {
    for (const CodePlace& code : codes_)
        port_.code(code);
    codes_.clear();
}

bool PrinterChannel::flush() {
    if (!faulted_) {
        tellCodes();
        if (!pending_.empty() && !port_.send(pending_)) faulted_ = true;
    }
    codes_.clear();
    pending_.clear();
    return !faulted_;
}

bool PrinterChannel::finishPage() {
    if (flush() && !port_.endPage()) faulted_ = true;
    return !faulted_;
}

void PrinterChannel::sendFinalCode(PrinterRole role, std::string_view code) {
    if (!flush()) return;
    sendCode(role, code);
    tellCodes();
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
