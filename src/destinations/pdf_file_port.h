#pragma once
#include <optional>
#include <string>

#include "pdf_file_write.h"
#include "platform/interfaces.h"

namespace brevane {

// A PDF file that every print job writes anew, whole (see PdfFileWrite):
// only a regular file or a name where nothing is is replaced, a link is
// written through to the regular file the kernel follows it to, and any
// other target (a FIFO, a device, a link that leads nowhere) is a printer
// fault with its reason.
class PdfFilePort : public PrinterPort {
  public:
    PdfFilePort(std::string path, PaperSize paper) : path_(std::move(path)), paper_(paper) {}

    bool send(const std::string& bytes) override;
    bool endJob() override;
    std::string destination() const override { return "pdf:" + path_; }
    std::string faultReason() const override { return lastReason_; }
    PrinterInput input() const override { return PrinterInput::PdfForEachJob; }
    PaperSize paperSize() const override { return paper_; }

  private:
    // The job fails, for the system's error of the step that failed unless
    // an earlier step already gave a reason.
    bool fail(const std::string& reason);

    std::string path_;
    PaperSize paper_;
    // The job's document on its way, from the job's first bytes.
    std::optional<PdfFileWrite> write_;
    bool failed_ = false;
    std::string reason_;     // why the job now running failed
    std::string lastReason_; // why the job that ended last failed
};

} // namespace brevane
