// A print job's bytes on the pages of any printer's codes: the first line
// of the input is read as a printer definition file (its 13 quoted codes;
// the numbers after them are no codes), the rest is the job.
// Printing must never crash or put a cell off the page; a double-width
// character always keeps its second column; and the pages are the same
// whether the job arrives whole or cut in two anywhere, as the channel
// hands it over in pieces. Drawn as PDF, any such pages make a document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/quoted_fields.h"
#include "paper/paper_printer.h"
#include "paper/pdf_writer.h"

namespace {

using brevane::PrintedCell;
using brevane::PrintedPage;

// The codes of the line, read as the fields of a definition file.
brevane::PrinterCodes codesOf(std::string_view line) {
    brevane::PrinterCodes codes;
    brevane::files::FieldReader reader(line);
    for (std::string& code : codes)
        if (!reader.readText(code)) break;
    return codes;
}

std::vector<PrintedPage> printed(const brevane::PrinterCodes& codes, std::string_view job,
                                 std::size_t cut) {
    brevane::PaperPrinter printer(codes);
    printer.feed(job.substr(0, cut));
    printer.feed(job.substr(cut));
    printer.endJob();
    return printer.takePages();
}

void checkPage(const PrintedPage& page) {
    for (int line = 1; line <= PrintedPage::LineCount; ++line) {
        if (page.width(line) > PrintedPage::ColumnCount) std::abort();
        for (int column = 1; column <= page.width(line); ++column) {
            const PrintedCell& cell = page.cell(line, column);
            const bool covered = cell.character == PrintedCell::Covered;
            const PrintedCell& left = page.cell(line, column - 1);
            const PrintedCell& right = page.cell(line, column + 1);
            if (covered && (!cell.face.doubleWidth || !left.face.doubleWidth)) std::abort();
            if (!covered && cell.face.doubleWidth && right.character != PrintedCell::Covered)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const brevane::PrinterCodes codes = codesOf(input.substr(0, lineEnd));
    const std::string_view job = input.substr(std::min(lineEnd + 1, input.size()));
    const std::vector<PrintedPage> whole = printed(codes, job, job.size());
    for (const PrintedPage& page : whole)
        checkPage(page);
    const std::size_t cut = job.empty() ? 0 : static_cast<unsigned char>(job[0]) % job.size();
    const std::vector<PrintedPage> cutInTwo = printed(codes, job, cut);
    if (cutInTwo.size() != whole.size()) std::abort();
    for (std::size_t i = 0; i < whole.size(); ++i)
        for (int line = 1; line <= PrintedPage::LineCount; ++line)
            for (int column = 1; column <= PrintedPage::ColumnCount; ++column)
                if (!(whole[i].cell(line, column) == cutInTwo[i].cell(line, column))) std::abort();
    std::size_t written = 0;
    brevane::PdfWriter writer(size > 0 && data[0] % 2 == 1 ? brevane::PaperSize::A4
                                                           : brevane::PaperSize::Letter,
                              [&](const std::string& bytes) {
                                  written += bytes.size();
                                  return true;
                              });
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (!writer.add(whole[i],
                        i % 2 == 0 ? brevane::PrinterPaper::Plain : brevane::PrinterPaper::Form))
            std::abort();
    if (!writer.finish() || written == 0) std::abort();
    return 0;
}
