#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "paper/paper_printer.h"
#include "paper/pdf_writer.h"
#include "platform/interfaces.h"

namespace brevane {

// The port the printer channel prints to. A destination that takes the
// code printer's bytes gets them exactly as they come. One that takes PDF
// gets the pages those bytes print on a code printer, its codes taken by
// the roles the channel tells (so text is never read as a code, and a role
// the definition has no bytes for is drawn all the same), on the paper the
// channel names, each page drawn as soon as it ends: for a
// file, one document of the whole job, handed over page by page; for a
// command, each page as a document of its own when the channel finishes
// it, so it comes out before the program waits for the operator. A page
// that could not be handed over fails the job, as bytes the printer
// refused do.
class PdfPrinterPort : public PrinterPort {
  public:
    explicit PdfPrinterPort(PrinterPort& output) : output_(output) {}

    bool send(const std::string& bytes) override;
    void code(const CodePlace& place) override;
    void loadPaper(PrinterPaper paper) override;
    bool endPage() override;
    bool endJob() override;
    void sendIgnoringFaults(const std::string& bytes) override;
    std::string destination() const override { return output_.destination(); }
    std::string faultReason() const override { return output_.faultReason(); }
    PrinterInput input() const override { return output_.input(); }
    PaperSize paperSize() const override { return output_.paperSize(); }
    void followJobsWith(JobFollower* follower) override { output_.followJobsWith(follower); }

  private:
    bool drawsPages() const { return output_.input() != PrinterInput::PrinterBytes; }
    // Draws the pages the paper printer has ended: into the job's
    // document, or for a command each into one of its own, handed over at
    // once.
    void drawEndedPages();
    // Feeds the bytes to the paper printer, with the codes told for them.
    void print(const std::string& bytes);
    std::unique_ptr<PdfWriter> newDocument();
    // Hands the page to a command as a document of its own, in one piece.
    bool sendPage(const PrintedPage& page);

    PrinterPort& output_;
    std::optional<PaperPrinter> printer_;
    std::vector<CodePlace> codes_;
    PrinterPaper paper_ = PrinterPaper::Plain;
    std::unique_ptr<PdfWriter> jobDocument_;
    // For a command: the writer of each page's document, kept for the job,
    // and the bytes of the page it is writing.
    std::unique_ptr<PdfWriter> pageDocument_;
    std::string pageBytes_;
    bool failed_ = false;
};

} // namespace brevane
