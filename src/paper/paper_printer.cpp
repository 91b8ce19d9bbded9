#include "paper_printer.h"

#include <array>
#include <utility>

#include "platform/code_page_437.h"

namespace brevane {

namespace {
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char LineFeed = 10;
constexpr unsigned char FormFeed = 12;
} // namespace

PaperPrinter::PaperPrinter(const PrinterCodes& codes) {
    // The roles in their order, so that of two roles given the same bytes
    // the first one counts.
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (!codes[i].empty()) codes_.push_back({codes[i], static_cast<PrinterRole>(i)});
}

// The longest code that starts at the place. A code that the bytes so far
// could still become is waited for, unless the job is over.
PaperPrinter::Match PaperPrinter::matchAt(std::string_view bytes, std::size_t at,
                                          bool final) const {
    const std::string_view rest = bytes.substr(at);
    Match match;
    for (const Code& code : codes_) {
        if (rest.starts_with(code.bytes)) {
            if (match.code == nullptr || code.bytes.size() > match.length) {
                match.length = code.bytes.size();
                match.code = &code;
            }
        } else if (!final && std::string_view(code.bytes).starts_with(rest)) {
            match.needsMore = true;
        }
    }
    return match;
}

void PaperPrinter::feed(std::string_view bytes) {
    unread_ += bytes;
    read(false);
}

void PaperPrinter::endJob() {
    read(true);
    if (pageUsed_) endPage();
}

std::vector<PrintedPage> PaperPrinter::takePages() {
    return std::exchange(ended_, {});
}

void PaperPrinter::read(bool final) {
    std::size_t at = 0;
    while (at < unread_.size()) {
        const Match match = matchAt(unread_, at, final);
        if (match.needsMore) break;
        if (match.code != nullptr)
            apply(match.code->role);
        else
            byte(static_cast<unsigned char>(unread_[at]));
        at += match.length;
    }
    unread_.erase(0, at);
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
    else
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
