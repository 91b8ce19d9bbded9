#pragma once
#include <memory>
#include <string>

#include "platform/interfaces.h"

namespace brevane {

// The printer port that the setting (BREVANE_PRINTER) names:
//   "cups:QUEUE"    a queue of the print system, each page a job followed
//                   until it has printed ("cups:" alone: the default queue)
//   "pdf:FILE"      each print job written whole as one PDF document
//   "pdf:|COMMAND"  each page handed to one run of the command as a PDF
//   anything else   the code printer's bytes, as DevicePrinterPort takes them
// The prefixes are taken in any letter case. Pages are drawn on the paper
// given. The print system's client is loaded from the module file (the
// installed one when empty).
std::unique_ptr<PrinterPort> openPrinterPort(const std::string& setting, PaperSize paper,
                                             const std::string& cupsModule = {});

// The paper that the setting (BREVANE_PAPER) names: A4 for "a4" in any
// letter case, Letter for anything else, unset included.
PaperSize paperSizeFrom(const char* setting);

// The printer port that BREVANE_PRINTER names, on the paper BREVANE_PAPER
// names.
std::unique_ptr<PrinterPort> openPrinterPortFromEnvironment();

} // namespace brevane
