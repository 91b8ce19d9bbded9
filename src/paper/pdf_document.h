#pragma once
#include <memory>
#include <string>

#include "platform/interfaces.h"
#include "printed_page.h"

namespace brevane {

// Printed pages drawn as a PDF document, in the printer's Courier: 10
// characters to the inch in 12 point, 12 points a line; an italic cell in
// Courier-Oblique, a double-width one twice as wide, a double-height
// letter twice as tall from the same baseline, underline as a rule under
// the cells. The 80 columns and 66 lines (11 inches, on A4 too) are
// centred on the sheet. The document is built in memory; writing it out is
// the caller's. libharu is loaded when the first document is made.
class PdfDocument {
  public:
    explicit PdfDocument(PaperSize paper);
    // With libharu from the file named, found as the dynamic loader finds
    // a soname, instead of the one the program was built with.
    PdfDocument(PaperSize paper, const std::string& libraryFile);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Draws the page on a sheet of its own after the others.
    void add(const PrintedPage& page);
    int pageCount() const { return pages_; }
    // The whole document; empty when the library failed at any step.
    std::string bytes();
    // Why nothing can be drawn when libharu could not be loaded (the
    // loader's words, naming the file); empty when it was.
    const std::string& libraryFault() const { return libraryFault_; }

  private:
    // Set by libharu's error handler, so it comes before the library.
    bool failed_ = false;
    // libharu's document, kept out of the callers' sight.
    struct Library;
    std::unique_ptr<Library> library_;
    PaperSize paper_;
    int pages_ = 0;
    std::string libraryFault_;
};

// The byte of the fonts' encoding (Windows code page 1252) that draws the
// character, or '?' for a character the fonts do not have.
char pdfFontByte(char32_t character);

} // namespace brevane
