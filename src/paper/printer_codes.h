#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace brevane {

// What a control code of the printer does, in the order of a printer
// definition's code fields.
enum class PrinterRole {
    LetterQualityOn,
    LetterQualityOff,
    ItalicsOn,
    ItalicsOff,
    HorEnlargedOn,
    HorEnlargedOff,
    UnderlineOn,
    UnderlineOff,
    VertEnlargedOn,
    VertEnlargedOff,
    GetSheet,
    EjectSheet,
    Reset,
};
inline constexpr std::size_t PrinterRoleCount = static_cast<std::size_t>(PrinterRole::Reset) + 1;

// The bytes of the printer's code for each role, indexed by the role; an
// empty one means the printer has no code for it.
using PrinterCodes = std::array<std::string, PrinterRoleCount>;

} // namespace brevane
