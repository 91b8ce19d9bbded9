#pragma once
#include <cstddef>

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

// A code among the bytes of one send to the printer: its role, where its
// bytes start and how many they are (none when the printer definition has
// no bytes for the role).
struct CodePlace {
    PrinterRole role = PrinterRole::Reset;
    std::size_t at = 0;
    std::size_t length = 0;
    bool operator==(const CodePlace&) const = default;
};

} // namespace brevane
