#pragma once
#include <string>
#include <string_view>

#include "printer_channel.h"
#include "printer_definition.h"

namespace brevane {

// The pieces the printed layouts are written in.
inline constexpr std::string_view Indent = "     ";

// Line feeds without a carriage return, sent as one string; a count
// outside the 0 to 66 lines of a page, which only a damaged printer
// definition file holds, is kept within it.
void sendLineFeeds(PrinterChannel& channel, int count);

// The definition's code for the role, told to the channel by its role.
inline void sendCode(PrinterChannel& channel, const PrinterDefinition& codes, PrinterRole role) {
    channel.sendCode(role, codeOf(codes, role));
}

// The strings one after another, each by the channel's string rule.
void sendLine(PrinterChannel& channel, std::initializer_list<std::string_view> parts);

} // namespace brevane
