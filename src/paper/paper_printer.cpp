#include "paper_printer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/code_page_437.h"

namespace brevane {

namespace {
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char LineFeed = 10;
constexpr unsigned char FormFeed = 12;
} // namespace

void PaperPrinter::feed(std::string_view bytes, std::span<const CodePlace> codes) {
    std::size_t at = 0;
    // The places come in order; one that reaches back into bytes already
    // read, or past the end, is held to what is left.
    for (const CodePlace& code : codes) {
        const std::size_t start = std::clamp(code.at, at, bytes.size());
        for (; at < start; ++at)
            byte(static_cast<unsigned char>(bytes[at]));
        apply(code.role);
        at = start + std::min(code.length, bytes.size() - start);
    }
    for (; at < bytes.size(); ++at)
        byte(static_cast<unsigned char>(bytes[at]));
}

void PaperPrinter::endJob() {
    if (pageUsed_) endPage();
}

std::vector<PrintedPage> PaperPrinter::takePages() {
    return std::exchange(ended_, {});
}

void PaperPrinter::apply(PrinterRole role) {
    // The print modes' codes come in pairs, on then off, in the order of
    // the modes here.
    constexpr auto Modes =
        std::to_array<bool Face::*>({&Face::letterQuality, &Face::italics, &Face::doubleWidth,
                                     &Face::underline, &Face::doubleHeight});
    static_assert(static_cast<std::size_t>(PrinterRole::GetSheet) == 2 * Modes.size());
    const auto index = static_cast<std::size_t>(role);
    if (index < 2 * Modes.size())
        face_.*Modes[index / 2] = index % 2 == 0;
    else if (role == PrinterRole::Reset)
        face_ = {};
    else if (role == PrinterRole::GetSheet || role == PrinterRole::EjectSheet)
        endSheet();
}

void PaperPrinter::byte(unsigned char value) {
    if (value == CarriageReturn)
        column_ = 1;
    else if (value == LineFeed)
        lineFeed();
    else if (value == FormFeed)
        endPage();
    else if ((value >= 32 && value < 127) || value >= 128)
        character(codePage437[value]);
}

void PaperPrinter::character(char32_t value) {
    const int span = face_.doubleWidth ? 2 : 1;
    if (column_ + span - 1 > PrintedPage::ColumnCount) {
        column_ = 1;
        lineFeed();
    }
    page_.print(line_, column_, value, face_);
    column_ += span;
    pageUsed_ = true;
}

void PaperPrinter::lineFeed() {
    if (line_ == PrintedPage::LineCount) {
        const int column = column_;
        endPage();
        column_ = column;
        return;
    }
    ++line_;
    pageUsed_ = true;
}

void PaperPrinter::endPage() {
    ended_.push_back(std::exchange(page_, {}));
    pageUsed_ = false;
    line_ = 1;
    column_ = 1;
}

// A sheet feeder loads or ejects a sheet only around one that was used;
// getting the first sheet of a job prints no blank page.
void PaperPrinter::endSheet() {
    if (pageUsed_) endPage();
    line_ = 1;
    column_ = 1;
}

} // namespace brevane
