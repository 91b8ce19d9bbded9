#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "cups_module.h"

namespace brevane {

// One of the station's printers, as the print system lists it.
struct PrinterRow {
    std::string name;
    bool isDefault = false;
    int state = 0; // IPP's printer-state: 3 idle, 4 processing, 5 stopped
    bool takesPdf = false;
    std::string paper; // the queue's default, as the operator names it ("A4")
};

// The list as a table with a heading: name, default mark, state, what it
// takes (PDF or the code printer's bytes), its default paper, and the
// BREVANE_PRINTER value that prints to it. A name's control bytes are
// shown as '?', so no byte of the print system's answer acts on the
// terminal.
std::string printerTable(const std::vector<PrinterRow>& rows);

// Writes the print system's printers to out and returns 0; with no print
// system to ask (or no client to ask it with), says why on errors and
// returns 1.
int printPrinterList(std::ostream& out, std::ostream& errors,
                     const std::string& moduleFile = cupsModuleFile());

} // namespace brevane
