#pragma once
#include "screen/shared_state.h"

namespace brevane {

// How the next "Enter SETUP" begins: at the setup menu, or straight at the
// main setup when the start-up could not load MARSGRAM.DAT.
enum class SetupEntry { Menu = 0, AfterFailedLoad = 1 };
constexpr SetupEntry runModeLast(SetupEntry) {
    return SetupEntry::AfterFailedLoad;
}

inline void setSetupEntry(SharedState& state, SetupEntry entry) {
    setRunMode(state, entry);
}
inline SetupEntry setupEntry(const SharedState& state) {
    return runModeAs<SetupEntry>(state);
}

} // namespace brevane
