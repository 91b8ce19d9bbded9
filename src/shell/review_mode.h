#pragma once
#include "screen/shared_state.h"

namespace brevane {

// Whether the field steps run in the first pass of a keyboard run or for
// the review loop, which sets it before each item it runs.
enum class ReviewMode { FirstPass = 0, Reviewing = 1 };
constexpr ReviewMode runModeLast(ReviewMode) {
    return ReviewMode::Reviewing;
}

inline void setReviewMode(SharedState& state, ReviewMode mode) {
    setRunMode(state, mode);
}
inline bool reviewing(const SharedState& state) {
    return runModeAs<ReviewMode>(state) == ReviewMode::Reviewing;
}

} // namespace brevane
