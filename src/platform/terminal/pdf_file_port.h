#pragma once
#include <string>

#include "platform/interfaces.h"

namespace brevane {

// A PDF file that every print job writes anew, whole: the job's document
// goes to a temporary file beside it, which is synced and renamed over the
// file only when the job ends well, so a failed or killed job never leaves
// half a document. A symbolic link is written through to its target; the
// file keeps the mode it had.
class PdfFilePort : public PrinterPort {
  public:
    PdfFilePort(std::string path, PaperSize paper) : path_(std::move(path)), paper_(paper) {}
    ~PdfFilePort() override;
    PdfFilePort(const PdfFilePort&) = delete;
    PdfFilePort& operator=(const PdfFilePort&) = delete;

    bool send(const std::string& bytes) override;
    bool endJob() override;
    std::string destination() const override { return "pdf:" + path_; }
    std::string faultReason() const override { return lastReason_; }
    PrinterInput input() const override { return PrinterInput::PdfForEachJob; }
    PaperSize paperSize() const override { return paper_; }

  private:
    bool openTemporary();
    bool replaceFile();
    void discardTemporary();
    // The job fails, for the system's error of the step that failed unless
    // an earlier step already gave a reason.
    bool fail(const std::string& reason);

    std::string path_;
    PaperSize paper_;
    std::string target_;
    std::string temporaryPath_;
    int temporary_ = -1;
    bool failed_ = false;
    std::string reason_;     // why the job now running failed
    std::string lastReason_; // why the job that ended last failed
};

} // namespace brevane
