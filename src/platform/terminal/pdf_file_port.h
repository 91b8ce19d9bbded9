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
    PrinterInput input() const override { return PrinterInput::PdfForEachJob; }
    PaperSize paperSize() const override { return paper_; }

  private:
    bool openTemporary();
    bool replaceFile();
    void discardTemporary();

    std::string path_;
    PaperSize paper_;
    std::string target_;
    std::string temporaryPath_;
    int temporary_ = -1;
    bool failed_ = false;
};

} // namespace brevane
