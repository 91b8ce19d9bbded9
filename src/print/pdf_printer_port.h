#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "paper/paper_printer.h"
#include "paper/pdf_document.h"
#include "platform/interfaces.h"
#include "printer_definition.h"

namespace brevane {

// The port the printer channel prints to. A destination that takes the
// code printer's bytes gets them exactly as they come. One that takes PDF
// gets the pages those bytes print on the printer of the definition in
// use (read when each job starts): for a file, one document of the whole
// job when the job ends; for a command, each page as a document of its
// own when the channel finishes it, so it comes out before the program
// waits for the operator. A page that could not be drawn or handed over
// fails the job, as bytes the printer refused do; when libharu cannot be
// loaded the job's fault reason is the loader's.
class PdfPrinterPort : public PrinterPort {
  public:
    // libraryFile names the libharu to draw with; empty for the program's
    // own.
    PdfPrinterPort(PrinterPort& output, const PrinterDefinition& definition,
                   std::string libraryFile = {})
        : output_(output), definition_(definition), libraryFile_(std::move(libraryFile)) {}

    bool send(const std::string& bytes) override;
    bool endPage() override;
    bool endJob() override;
    void sendIgnoringFaults(const std::string& bytes) override;
    std::string destination() const override { return output_.destination(); }
    std::string faultReason() const override {
        return libraryFault_.empty() ? output_.faultReason() : libraryFault_;
    }
    PrinterInput input() const override { return output_.input(); }
    PaperSize paperSize() const override { return output_.paperSize(); }

  private:
    bool drawsPages() const { return output_.input() != PrinterInput::PrinterBytes; }
    // Draws the pages the paper printer has ended: into the job's document, or for
    // a command each into one of its own, handed over at once.
    void drawEndedPages();
    // A document for the job's paper; the job fails when libharu cannot
    // be loaded.
    std::unique_ptr<PdfDocument> newDocument();
    void handOver(PdfDocument& document);

    PrinterPort& output_;
    const PrinterDefinition& definition_;
    std::optional<PaperPrinter> paper_;
    const std::string libraryFile_;
    std::unique_ptr<PdfDocument> jobDocument_;
    bool failed_ = false;
    // Why libharu could not be loaded for the job that ended last.
    std::string libraryFault_;
};

} // namespace brevane
