#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "pdf_target.h"

namespace brevane {

// One print job's PDF document on its way to the file named, by the rules
// of planPdfTarget: it goes to a temporary file beside the name (removing
// first what killed jobs left there) and is put in place only at finish(),
// so a failed or killed job leaves the last good document whole. A
// regular file is replaced by a rename, keeping its mode and owner; through
// a link the regular file it leads to is rewritten in place, after room
// for the whole document has been made, so that a full disk or a file-size
// limit leaves it as it was. Anything else is refused before a byte is
// written. Destroyed before finish(), it leaves nothing behind.
class PdfFileWrite {
  public:
    explicit PdfFileWrite(std::filesystem::path file);
    ~PdfFileWrite();
    PdfFileWrite(const PdfFileWrite&) = delete;
    PdfFileWrite& operator=(const PdfFileWrite&) = delete;

    // Adds the bytes; false once any step has failed.
    bool write(std::string_view bytes);
    // Puts the document in place; false when it could not be.
    bool finish();
    // Why the first step that failed did, for the operator.
    const std::string& reason() const { return reason_; }

  private:
    bool fail(const std::string& reason);
    bool failFromErrno();
    bool replaceName();
    bool writeThroughLink();
    void discard();

    std::filesystem::path file_;
    PdfTargetWrite plan_ = PdfTargetWrite::Refused;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string reason_;
};

} // namespace brevane
