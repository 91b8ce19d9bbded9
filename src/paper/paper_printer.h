#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "printed_page.h"
#include "printer_codes.h"

namespace brevane {

// The code printer of a printer definition, on paper: fed the bytes the
// printer channel sends, it prints them on pages as that printer would,
// whatever printer language its codes are in. A code is known by its role,
// never by its bytes:
//   - its bytes take no place on the page; where two codes could start at
//     the same byte, the longer one is taken, as the printer reads a whole
//     escape sequence;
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
    explicit PaperPrinter(const PrinterCodes& codes);

    void feed(std::string_view bytes);
    // The job is over: the bytes of a code left unfinished print as
    // bytes, and a page that anything was printed or fed on ends.
    void endJob();
    // The pages that have ended since the last call, in order.
    std::vector<PrintedPage> takePages();

  private:
    struct Code {
        std::string bytes;
        PrinterRole role;
    };
    // What the bytes at a place of the input are.
    struct Match {
        std::size_t length = 1;
        const Code* code = nullptr;
        bool needsMore = false;
    };

    Match matchAt(std::string_view bytes, std::size_t at, bool final) const;
    void read(bool final);
    void apply(PrinterRole role);
    void byte(unsigned char value);
    void character(char32_t value);
    void lineFeed();
    void endPage();
    void endSheet();

    std::vector<Code> codes_;
    std::string unread_;
    std::vector<PrintedPage> ended_;
    PrintedPage page_;
    bool pageUsed_ = false;
    int line_ = 1;
    int column_ = 1;
    Face face_;
};

} // namespace brevane
