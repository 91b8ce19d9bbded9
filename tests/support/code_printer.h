#pragma once
#include <string_view>
#include <vector>

#include "paper/printed_page.h"
#include "platform/printer_role.h"
#include "print/printer_definition.h"

namespace brevane::testing {

// Where a code printer whose codes are those of the definition finds them
// in the bytes it is sent: at every byte the longest code that starts
// there, as the printer reads a whole escape sequence; any other byte is
// printed. A definition whose codes never stand in text (escape
// sequences) makes this the page the printer really prints.
std::vector<CodePlace> codesFoundIn(const PrinterDefinition& definition, std::string_view bytes);

// The pages that printer prints from the bytes of a whole job.
std::vector<PrintedPage> codePrinterPages(const PrinterDefinition& definition,
                                          std::string_view bytes);

} // namespace brevane::testing
