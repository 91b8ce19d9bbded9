#pragma once
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace brevane {

// Turns a readable key script into keys. Plain characters stand for
// themselves; names in angle brackets stand for other keys:
// <Enter> <Esc> <Bksp> <Tab> <CtrlZ> <CtrlC> <Up> <Down> <Left> <Right>
// <F1> <F2> <lt> (a literal '<'), and <Ctrl-X> for any control letter.
// An unknown name throws std::invalid_argument, so a test with a typo fails.
std::vector<Key> parseKeyScript(std::string_view script);

} // namespace brevane
