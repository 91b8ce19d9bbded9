/*
 * Turns text settings into a printer port and a paper size; the size reaches only the PDF port.
 */
#include "printer_setting.h"

#include <strings.h>

#include "device_printer_port.h"
#include "pdf_file_port.h"

namespace brevane {

namespace {

constexpr std::string_view PdfPrefix = "pdf:";

} // namespace

std::unique_ptr<PrinterPort> openPrinterPort(const std::string& setting, PaperSize paper) {
    // Case is ignored: "PDF:out.pdf" opens a PDF port on "out.pdf", while "pdf", too short for the
    // prefix, goes to the device port.
    if (setting.size() < PdfPrefix.size() ||
        ::strncasecmp(setting.c_str(), PdfPrefix.data(), PdfPrefix.size()) != 0)
        return std::make_unique<DevicePrinterPort>(setting);
    return std::make_unique<PdfFilePort>(setting.substr(PdfPrefix.size()), paper);
}

PaperSize paperSizeFrom(const char* setting) {
    // The null test must come first, as strcasecmp needs a string; null gives Letter.
    return setting != nullptr && ::strcasecmp(setting, "a4") == 0 ? PaperSize::A4
                                                                  : PaperSize::Letter;
}

} // namespace brevane
