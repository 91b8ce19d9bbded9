// A print job as the printer channel hands it to a destination that draws
// its pages: the input's first byte picks the sheets (bit 0: A4), the next
// two give the number n of codes (least significant byte first), then come
// n places of four bytes each (where the code's bytes start, two bytes;
// how many they are; its role, taken modulo the roles), then the job's
// bytes. Places in any order, overlapping or past the end, are held to the
// bytes as the paper printer holds them.
// Printing must never crash or put a cell off the page; a double-width
// character always keeps its second column; the pages are the same
// whether the job arrives whole or cut in two between codes, as the
// channel hands it over in pieces; and any such pages make a document.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "paper/paper_printer.h"
#include "paper/pdf_writer.h"

namespace {

using brevane::CodePlace;
using brevane::PrintedCell;
using brevane::PrintedPage;

struct Job {
    std::vector<CodePlace> codes;
    std::string_view bytes;
};

Job jobOf(std::string_view input) {
    Job job;
    const auto byte = [&](std::size_t at) {
        return at < input.size() ? static_cast<unsigned char>(input[at]) : 0u;
    };
    const std::size_t count = byte(1) | byte(2) << 8;
    std::size_t at = 3;
    for (std::size_t i = 0; i < count && at + 4 <= input.size(); ++i, at += 4)
        job.codes.push_back(
            {static_cast<brevane::PrinterRole>(byte(at + 3) % brevane::PrinterRoleCount),
             byte(at) | byte(at + 1) << 8, byte(at + 2)});
    job.bytes = input.substr(std::min(at, input.size()));
    return job;
}

// The places as the paper printer takes them: in order, each within the
// bytes and after the one before.
std::vector<CodePlace> heldToBytes(const Job& job) {
    std::vector<CodePlace> held;
    std::size_t at = 0;
    for (CodePlace code : job.codes) {
        code.at = std::clamp(code.at, at, job.bytes.size());
        code.length = std::min(code.length, job.bytes.size() - code.at);
        at = code.at + code.length;
        held.push_back(code);
    }
    return held;
}

std::vector<PrintedPage> whole(const Job& job) {
    brevane::PaperPrinter printer;
    printer.feed(job.bytes, job.codes);
    printer.endJob();
    return printer.takePages();
}

// In two sends, cut near the place asked for but never inside a code.
std::vector<PrintedPage> cutInTwo(const Job& job, std::size_t cut) {
    std::vector<CodePlace> first = heldToBytes(job);
    cut = std::min(cut, job.bytes.size());
    for (const CodePlace& code : first)
        if (code.at < cut && cut < code.at + code.length) cut = code.at + code.length;
    const auto split = std::ranges::find_if(first, [&](const CodePlace& c) { return c.at >= cut; });
    std::vector<CodePlace> second(split, first.end());
    first.erase(split, first.end());
    for (CodePlace& code : second)
        code.at -= cut;
    brevane::PaperPrinter printer;
    printer.feed(job.bytes.substr(0, cut), first);
    printer.feed(job.bytes.substr(cut), second);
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

bool samePages(const std::vector<PrintedPage>& a, const std::vector<PrintedPage>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int line = 1; line <= PrintedPage::LineCount; ++line)
            for (int column = 1; column <= PrintedPage::ColumnCount; ++column)
                if (!(a[i].cell(line, column) == b[i].cell(line, column))) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const Job job = jobOf(input);
    const std::vector<PrintedPage> pages = whole(job);
    for (const PrintedPage& page : pages)
        checkPage(page);
    const std::size_t cut = job.bytes.empty() ? 0 : size % (job.bytes.size() + 1);
    if (!samePages(pages, cutInTwo(job, cut))) std::abort();
    std::size_t written = 0;
    brevane::PdfWriter writer(size > 0 && data[0] % 2 == 1 ? brevane::PaperSize::A4
                                                           : brevane::PaperSize::Letter,
                              [&](const std::string& bytes) {
                                  written += bytes.size();
                                  return true;
                              });
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (!writer.add(pages[i],
                        i % 2 == 0 ? brevane::PrinterPaper::Plain : brevane::PrinterPaper::Form))
            std::abort();
    if (!writer.finish() || written == 0) std::abort();
    return 0;
}
