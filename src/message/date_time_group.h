#pragma once
#include <string_view>

#include "screen/message_windows.h"
#include "screen/shared_state.h"

namespace brevane {

// True when the text is a date-time group of the form DDTTTTZ MMM YY.
bool isValidDateTimeGroup(std::string_view dtg);

// Sets inputValid to 1 for a valid date-time group; otherwise to 0, with
// the warning "Bad DATE-TIME GROUP!". The text itself is not changed.
void checkDateTimeGroup(std::string_view dtg, SharedState& state, MessageWindows& messages);

} // namespace brevane
