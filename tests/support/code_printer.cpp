/*
 * Finds a definition's printer codes in the bytes of a job and has PaperPrinter print the pages
 * with those places marked.
 */
#include "code_printer.h"

#include "paper/paper_printer.h"

namespace brevane::testing {

std::vector<CodePlace> codesFoundIn(const PrinterDefinition& definition, std::string_view bytes) {
    std::vector<CodePlace> places;
    for (std::size_t at = 0; at < bytes.size();) {
        // Length 0 means no code was found here; Reset is only a placeholder.
        CodePlace longest{PrinterRole::Reset, at, 0};
        // Of two roles with the same bytes the first one counts.
        for (std::size_t role = 0; role < PrinterRoleCount; ++role) {
            const std::string& code = codeOf(definition, static_cast<PrinterRole>(role));
            if (!code.empty() && code.size() > longest.length && bytes.substr(at).starts_with(code))
                longest = {static_cast<PrinterRole>(role), at, code.size()};
        }
        if (longest.length > 0) places.push_back(longest);
        // Steps over the whole code, so that its inner bytes are not matched again, and by one
        // byte at least, so that the loop ends.
        at += std::max<std::size_t>(longest.length, 1);
    }
    return places;
}

std::vector<PrintedPage> codePrinterPages(const PrinterDefinition& definition,
                                          std::string_view bytes) {
    PaperPrinter printer;
    printer.feed(bytes, codesFoundIn(definition, bytes));
    printer.endJob();
    return printer.takePages();
}

} // namespace brevane::testing
