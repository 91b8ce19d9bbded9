/*
 * Lists the print system's printers as a text table. printPrinterList() loads the client module
 * and has it call collect() for the destinations, which fills a vector of rows; printerTable()
 * then turns the rows into cells and pads them into columns. The table is written only after the
 * listing has ended without a fault, so a failed listing puts nothing on out.
 */
#include "printer_list.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "job_progress.h"

namespace brevane {

namespace {

std::string stateName(int state) {
    switch (state) {
    case 3:
        return "idle";
    case 4:
        return "printing";
    case 5:
        return "stopped";
    default:
        return "unknown";
    }
}

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would otherwise be
// negative, count as below the blank and turn into '?'.
std::string shown(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = '?';
    return text;
}

using Row = std::array<std::string, 6>;

Row cellsOf(const PrinterRow& printer) {
    const std::string name = shown(printer.name);
    return {name,
            printer.isDefault ? "yes" : "",
            stateName(printer.state),
            printer.takesPdf ? "PDF" : "printer codes",
            printer.paper.empty() ? "-" : shown(printer.paper),
            "cups:" + name};
}

// The context is the vector that printPrinterList() passes in. Null texts become empty ones, and
// the row holds its own strings, so it does not depend on d after the call.
void collect(void* context, const BrevaneCupsDestination* d) {
    auto& rows = *static_cast<std::vector<PrinterRow>*>(context);
    rows.push_back({d->name != nullptr ? d->name : "", d->isDefault != 0, d->printerState,
                    takesPdf(d->formats != nullptr ? d->formats : "",
                             d->makeAndModel != nullptr ? d->makeAndModel : ""),
                    paperName(d->mediaDefault != nullptr ? d->mediaDefault : "")});
}

} // namespace

std::string printerTable(const std::vector<PrinterRow>& rows) {
    std::vector<Row> table = {{"Printer", "Default", "State", "Takes", "Paper", "BREVANE_PRINTER"}};
    for (const PrinterRow& printer : rows)
        table.push_back(cellsOf(printer));
    // The heading is measured with the rows, so no cell is longer than its width and the
    // subtraction below cannot wrap. With "Default" setting a width of 7, "yes" is followed by 7 -
    // 3 + 2 = 6 blanks; the last column gets none.
    std::array<std::size_t, 6> widths{};
    for (const Row& row : table)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    std::string text;
    for (const Row& row : table) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i] + std::string(widths[i] - row[i].size() + 2, ' ')
                                       : row[i];
        text += line + "\n";
    }
    return text;
}

int printPrinterList(std::ostream& out, std::ostream& errors, const std::string& moduleFile) {
    std::string reason;
    const BrevaneCupsFunctions* cups = loadCupsModule(moduleFile, reason);
    std::vector<PrinterRow> rows;
    // A return of 0 alone is not taken as a failure: only a fault text along with it is. With no
    // text the rows decide, and an empty list is a normal answer that returns 0.
    if (cups != nullptr && cups->listDestinations(collect, &rows) == 0) reason = cups->lastFault();
    if (cups == nullptr || !reason.empty()) {
        errors << "brevane: no print system to ask: " << reason << "\n";
        return 1;
    }
    if (rows.empty()) {
        out << "The print system has no printers.\n";
        return 0;
    }
    out << printerTable(rows);
    return 0;
}

} // namespace brevane
