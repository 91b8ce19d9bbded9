#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/headless_platform.h"

namespace brevane {
namespace {

struct SpinCase {
    const char* name;
    std::function<void(HeadlessPlatform&)> action;
    int limit;
};

// A loop that no key can end must end the run instead of hanging the
// test; anything short of the limit between two keys is an ordinary flow.
TEST(HeadlessPlatform, KeylessLoopEndsRun) {
    const SpinCase cases[] = {
        {"pause", [](HeadlessPlatform& p) { p.pause(1); }, HeadlessPlatform::PausesPerKey},
        {"show", [](HeadlessPlatform& p) { p.show(ScreenImage{}); }, HeadlessPlatform::ShowsPerKey},
        {"keyWaiting", [](HeadlessPlatform& p) { p.keyWaiting(); },
         HeadlessPlatform::KeyTestsPerKey},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessPlatform platform;
        platform.type("AB");
        for (int i = 0; i < c.limit; ++i)
            c.action(platform);
        platform.readKey(); // a key read starts the count again
        for (int i = 0; i < c.limit; ++i)
            c.action(platform);
        EXPECT_THROW(c.action(platform), ProgramSpins);
    }
}

} // namespace
} // namespace brevane
