/*
 * Reads saved records one at a time while staying one ahead: start and each successful next finish
 * with readAhead, which leaves either a whole record in ahead_ or haveAhead_ false.
 */
#include "print_file_reader.h"

#include <utility>

namespace brevane {

int PrintFileReader::open(const std::filesystem::path& file) {
    close();
    if (const int error = file_.open(file)) return error;
    // The source holds this object's address, so the reader must stay where it is while open.
    start([this](char* buffer, std::size_t size) { return file_.read(buffer, size); });
    return 0;
}

void PrintFileReader::start(files::LineReader::Source source) {
    lines_.emplace(std::move(source), LongestRecordLine);
    skipped_ = 0;
    failed_ = false;
    readAhead();
}

void PrintFileReader::close() {
    // The counts are left alone, so skipped and failed still answer after closing.
    lines_.reset();
    file_.close();
    haveAhead_ = false;
}

bool PrintFileReader::next(SavedFields& fields) {
    if (!haveAhead_) return false;
    // ahead_ now holds the caller's old fields, which readAhead replaces or marks as absent.
    std::swap(fields, ahead_);
    readAhead();
    return true;
}

void PrintFileReader::readAhead() {
    haveAhead_ = false;
    if (!lines_) return;
    for (;;) {
        switch (lines_->next(line_)) {
        case files::LineReader::Line::End:
            return;
        case files::LineReader::Line::Failed:
            failed_ = true;
            return;
        case files::LineReader::Line::TooLong:
            ++skipped_;
            continue;
        case files::LineReader::Line::Read:
            if (isBlankRecordLine(line_)) continue;
            if (readSavedFields(line_, ahead_) < SavedFieldCount) {
                ++skipped_;
                continue;
            }
            haveAhead_ = true;
            return;
        }
    }
}

} // namespace brevane
