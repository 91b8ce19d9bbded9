#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/headless_platform.h"

namespace brevane {
namespace {

using Limits = HeadlessPlatform::SpinLimits;

struct SpinCase {
    const char* name;
    std::function<void(HeadlessPlatform&)> action;
    int Limits::*limit;
};

const SpinCase SpinCases[] = {
    {"pause", [](HeadlessPlatform& p) { p.pause(1); }, &Limits::pauses},
    {"show", [](HeadlessPlatform& p) { p.show(ScreenImage{}); }, &Limits::shows},
    {"keyWaiting", [](HeadlessPlatform& p) { p.keyWaiting(); }, &Limits::keyTests},
};

// Runs the action up to the limit twice, a key read between, and expects
// the run to end one step past it.
void expectSpinsPast(HeadlessPlatform& platform, const SpinCase& c, int limit) {
    platform.type("AB");
    for (int i = 0; i < limit; ++i)
        c.action(platform);
    platform.readKey(); // a key read starts the count again
    for (int i = 0; i < limit; ++i)
        c.action(platform);
    EXPECT_THROW(c.action(platform), ProgramSpins);
}

// A loop that no key can end must end the run instead of hanging the
// test; anything short of the limit between two keys is an ordinary flow.
TEST(HeadlessPlatform, KeylessLoopEndsRun) {
    for (const SpinCase& c : SpinCases) {
        SCOPED_TRACE(c.name);
        HeadlessPlatform platform;
        expectSpinsPast(platform, c, Limits{}.*c.limit);
    }
}

// A benchmark's platform may allow a longer run; the guard still holds
// at the limit it sets.
TEST(HeadlessPlatform, LiftedSpinLimitKept) {
    for (const SpinCase& c : SpinCases) {
        SCOPED_TRACE(c.name);
        HeadlessPlatform platform;
        Limits limits;
        limits.*c.limit = 3 * (Limits{}.*c.limit);
        platform.setSpinLimits(limits);
        expectSpinsPast(platform, c, limits.*c.limit);
    }
}

} // namespace
} // namespace brevane
