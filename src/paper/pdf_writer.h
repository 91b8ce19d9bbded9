#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/interfaces.h"
#include "printed_page.h"

namespace brevane {

// Printed pages drawn as a PDF document, in the printer's Courier (the
// standard Courier and Courier-Oblique faces, which every PDF reader has,
// so no font is embedded): 10 characters to the inch in 12 point, 12
// points a line; an italic cell in Courier-Oblique, a double-width one
// twice as wide, a double-height letter twice as tall from the same
// baseline, underline as a rule under the cells.
//
// On the form the 80 columns and 66 lines (11 inches, on A4 too) keep that
// exact grid, centred on the sheet, because the form's pre-printed boxes
// stand on it. On plain paper the page is scaled down, the same in both
// directions and only as far as it takes, so that every mark any page can
// hold stays at least 18 points (a quarter inch) inside each edge of the
// sheet, where office printers cannot print.
//
// Each page is written out as it is added, so a document of any length is
// made in the same memory: only a few bytes a page are kept for the
// document's table of contents, written when it is finished.
class PdfWriter {
  public:
    // Where the document's bytes go, piece by piece; false when they could
    // not be taken.
    using Sink = std::function<bool(const std::string& bytes)>;

    PdfWriter(PaperSize paper, Sink sink);
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // Draws the page on a sheet of its own after the others and hands it
    // to the sink (the document's head before the first). False once the
    // sink has refused any bytes.
    bool add(const PrintedPage& page, PrinterPaper paper);
    // Writes the end of the document. False once the sink has refused any
    // bytes.
    bool finish();
    int pageCount() const { return static_cast<int>(pageSizes_.size()); }
    // Begins a new, empty document for the same sink, as a new writer
    // would, keeping the compressor: a page printed as a document of its
    // own costs no new one.
    void startOver();

  private:
    bool put(const std::string& bytes);
    std::string pageObject(std::size_t index) const;

    struct Deflater;
    PaperSize paper_;
    Sink sink_;
    std::unique_ptr<Deflater> deflater_;
    // The bytes handed to the sink so far.
    std::uint64_t written_ = 0;
    // The bytes of each page's two objects, for the cross-reference table.
    std::deque<std::uint32_t> pageSizes_;
    std::string content_;
    std::string out_;
    bool failed_ = false;
};

// The byte of the fonts' encoding (Windows code page 1252) that draws the
// character, or '?' for a character the fonts do not have.
char pdfFontByte(char32_t character);

} // namespace brevane
