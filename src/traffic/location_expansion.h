#pragma once
#include <string>
#include <string_view>

#include "record/marsgram.h"
#include "screen/message_windows.h"
#include "screen/shared_state.h"

namespace brevane {

inline constexpr int ExpandedPlaceLimit = 40;

// The place name of a two-letter location code, or empty when unknown.
std::string_view locationName(std::string_view code);

// Replaces a two-letter code at the end of the place of origin by the
// place name. True on success: inputLine holds the expanded place and both
// place fields are empty; otherwise nothing changes (a place that would be
// too long gets the warning "Expanded location too long!").
bool expandLocation(Marsgram& marsgram, SharedState& state, MessageWindows& messages);

} // namespace brevane
