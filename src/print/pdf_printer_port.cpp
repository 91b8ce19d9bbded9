/*
 * Passes printer bytes straight through, or turns them into PDF when the destination takes that.
 * For PDF, codes wait in codes_ until the next bytes are fed to the paper printer, and the pages
 * it has ended are then drawn at once. A failure sets failed_, which stops further drawing until
 * endJob reports it and clears the state for the next job.
 */
#include "pdf_printer_port.h"

namespace brevane {

void PdfPrinterPort::print(const std::string& bytes) {
    if (!printer_) printer_.emplace();
    printer_->feed(bytes, codes_);
    // The places belong to the bytes just fed; kept longer, they would be applied again to the
    // next ones.
    codes_.clear();
    drawEndedPages();
}

bool PdfPrinterPort::send(const std::string& bytes) {
    if (!drawsPages()) return output_.send(bytes);
    if (failed_) return false;
    print(bytes);
    return !failed_;
}

void PdfPrinterPort::code(const CodePlace& place) {
    if (drawsPages()) codes_.push_back(place);
}

// Pages that ended before are drawn on the paper they were printed on.
void PdfPrinterPort::loadPaper(PrinterPaper paper) {
    // Feeding no bytes still hands over waiting codes and draws ended pages, which must happen
    // before paper_ changes.
    if (drawsPages() && !failed_) print({});
    paper_ = paper;
}

bool PdfPrinterPort::endPage() {
    if (!drawsPages()) return output_.endPage();
    if (!failed_) print({});
    return !failed_;
}

// A code after the last page prints nothing on a drawn page; whatever
// becomes of it leaves the job's result as its pages made it.
void PdfPrinterPort::sendIgnoringFaults(const std::string& bytes) {
    if (!drawsPages()) {
        output_.sendIgnoringFaults(bytes);
        return;
    }
    // send may set failed_, so the earlier value is put back: a new fault is forgotten, an old one
    // stays.
    const bool failedBefore = failed_;
    send(bytes);
    failed_ = failedBefore;
}

bool PdfPrinterPort::endJob() {
    if (!drawsPages()) return output_.endJob();
    if (!failed_) print({});
    if (printer_) printer_->endJob();
    drawEndedPages();
    if (jobDocument_ && !failed_ && !jobDocument_->finish()) failed_ = true;
    // output_.endJob() stands first so that the destination's job is closed even when drawing has
    // failed.
    const bool succeeded = output_.endJob() && !failed_;
    printer_.reset();
    codes_.clear();
    jobDocument_.reset();
    pageDocument_.reset();
    pageBytes_ = std::string();
    failed_ = false;
    return succeeded;
}

void PdfPrinterPort::drawEndedPages() {
    if (!printer_) return;
    for (const PrintedPage& page : printer_->takePages()) {
        if (failed_) return;
        if (output_.input() == PrinterInput::PdfForEachJob) {
            if (!jobDocument_) jobDocument_ = newDocument();
            if (!jobDocument_->add(page, paper_)) failed_ = true;
            continue;
        }
        if (!sendPage(page)) failed_ = true;
    }
}

bool PdfPrinterPort::sendPage(const PrintedPage& page) {
    if (!pageDocument_)
        pageDocument_ =
            std::make_unique<PdfWriter>(output_.paperSize(), [this](const std::string& bytes) {
                pageBytes_ += bytes;
                return true;
            });
    // The writer and its buffer serve page after page, so the last page's bytes must go before the
    // new document starts.
    pageBytes_.clear();
    pageDocument_->startOver();
    // The chain stops at the first failure, so a page that could not be drawn or finished sends
    // nothing to the command.
    return pageDocument_->add(page, paper_) && pageDocument_->finish() &&
           output_.send(pageBytes_) && output_.endPage();
}

std::unique_ptr<PdfWriter> PdfPrinterPort::newDocument() {
    return std::make_unique<PdfWriter>(
        output_.paperSize(), [this](const std::string& bytes) { return output_.send(bytes); });
}

} // namespace brevane
