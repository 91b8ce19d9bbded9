#include "pdf_printer_port.h"

namespace brevane {

bool PdfPrinterPort::send(const std::string& bytes) {
    if (!drawsPages()) return output_.send(bytes);
    if (failed_) return false;
    if (!paper_) {
        paper_.emplace(printerCodes(definition_));
        libraryFault_.clear();
    }
    paper_->feed(bytes);
    drawEndedPages();
    return !failed_;
}

bool PdfPrinterPort::endPage() {
    if (!drawsPages()) return output_.endPage();
    drawEndedPages();
    return !failed_;
}

// A code after the last page prints nothing on a drawn page; whatever
// becomes of it leaves the job's result as its pages made it.
void PdfPrinterPort::sendIgnoringFaults(const std::string& bytes) {
    if (!drawsPages()) {
        output_.sendIgnoringFaults(bytes);
        return;
    }
    const bool failedBefore = failed_;
    send(bytes);
    failed_ = failedBefore;
}

bool PdfPrinterPort::endJob() {
    if (!drawsPages()) return output_.endJob();
    if (paper_) {
        paper_->endJob();
        drawEndedPages();
    }
    if (jobDocument_ && !failed_) handOver(*jobDocument_);
    const bool succeeded = output_.endJob() && !failed_;
    paper_.reset();
    jobDocument_.reset();
    failed_ = false;
    return succeeded;
}

void PdfPrinterPort::drawEndedPages() {
    if (!paper_) return;
    for (const PrintedPage& page : paper_->takePages()) {
        if (failed_) return;
        if (output_.input() == PrinterInput::PdfForEachJob) {
            if (!jobDocument_) jobDocument_ = newDocument();
            jobDocument_->add(page);
            continue;
        }
        const std::unique_ptr<PdfDocument> single = newDocument();
        single->add(page);
        handOver(*single);
        if (!failed_ && !output_.endPage()) failed_ = true;
    }
}

std::unique_ptr<PdfDocument> PdfPrinterPort::newDocument() {
    auto document = libraryFile_.empty()
                        ? std::make_unique<PdfDocument>(output_.paperSize())
                        : std::make_unique<PdfDocument>(output_.paperSize(), libraryFile_);
    if (!document->libraryFault().empty()) {
        libraryFault_ = document->libraryFault();
        failed_ = true;
    }
    return document;
}

void PdfPrinterPort::handOver(PdfDocument& document) {
    const std::string bytes = document.bytes();
    if (bytes.empty() || !output_.send(bytes)) failed_ = true;
}

} // namespace brevane
