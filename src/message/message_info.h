#pragma once
#include "record/marsgram.h"
#include "screen/ui.h"

namespace brevane {

// The message information screen: the record's fields as numbered items
// in the text area (rows 11 and 12 only for NMAT ONE), then the prompt
// area is selected.
void showMessageInfo(const Marsgram& marsgram, const SharedState& state, Ui& ui);

} // namespace brevane
