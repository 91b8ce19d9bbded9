// Printer definition files are read from the current directory, where any
// file may lie under a .PTR name. Reading one must never crash, and what it
// reads must write back as a file that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "print/printer_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    brevane::PrinterDefinition read;
    brevane::parsePrinterDefinition(content, read);
    const std::string written = brevane::printerDefinitionLine(read) + "\r\n";
    brevane::PrinterDefinition again;
    if (brevane::parsePrinterDefinition(written, again) != brevane::PrinterDefinitionFieldCount)
        std::abort();
    if (brevane::printerDefinitionLine(again) + "\r\n" != written) std::abort();
    return 0;
}
