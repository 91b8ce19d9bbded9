#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer_role.h"
#include "printed_page.h"

namespace brevane {

// A code printer, on paper: fed the bytes the printer channel sends and
// told where its codes stand among them, it prints them on pages as the
// printer would, whatever printer language the codes are in. A code is
// known by its role, never by its bytes:
//   - its bytes take no place on the page, and no byte outside a code is
//     ever read as one;
//   - letter quality, italics, horizontally enlarged (double-width cells),
//     underline and vertically enlarged (double-height letters) go on and
//     off; reset puts every print mode back to normal;
//   - the sheet feeder's get and eject end the sheet in the printer, when
//     anything was printed or fed on it.
// Apart from codes: bytes 32-126 print as themselves and 128-255 as their
// code page 437 character; CR goes back to column 1 on the same line; LF
// goes one line down in the same column, and from the 66th line to the
// first of a new page; FF ends the page, even a blank one, and starts the
// next at line 1, column 1; a character past column 80 goes to the start
// of the next line, as at the printer's right margin. Any other byte takes
// no place.
class PaperPrinter {
  public:
    // The bytes of one send, with the places of the codes among them, in
    // order (as PrinterPort::code tells them).
    void feed(std::string_view bytes, std::span<const CodePlace> codes = {});
    // The job is over: a page that anything was printed or fed on ends.
    void endJob();
    // The pages that have ended since the last call, in order.
    std::vector<PrintedPage> takePages();

  private:
    void apply(PrinterRole role);
    void byte(unsigned char value);
    void character(char32_t value);
    void lineFeed();
    void endPage();
    void endSheet();

    std::vector<PrintedPage> ended_;
    PrintedPage page_;
    bool pageUsed_ = false;
    int line_ = 1;
    int column_ = 1;
    Face face_;
};

} // namespace brevane
