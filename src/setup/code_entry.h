#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace brevane {

// The warning for an entry the code notation cannot take.
inline constexpr const char* IllegalPrinterCode = "Illegal Character in Printer Code";

// A printer code as the operator types it: tokens separated by blanks,
// each a decimal byte value 0 to 255 or a text opened by a double quote
// (a closing quote is optional). An empty answer is an empty code. Nothing
// when a token is neither, or when the code would hold a double quote
// (byte 34), which a printer definition file cannot store.
std::optional<std::string> parseCodeEntry(std::string_view typed);

// A printer code as the item screen shows it: "<BLANK>" when empty;
// otherwise the printable bytes 35 to 126 as quoted runs, each opened by a
// blank, and every other byte as a blank and its decimal value.
std::string codeDisplayText(std::string_view code);

} // namespace brevane
