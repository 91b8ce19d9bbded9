/*
 * Arms the rescue handlers and reads back each signal's installed action, to check that while one
 * handler runs the other rescued signals stay blocked.
 */
#include <csignal>
#include <gtest/gtest.h>

#include "platform/terminal/terminal_rescue.h"

namespace brevane {
namespace {

TEST(TerminalRescue, OthersWaitInHandler) {
    const int rescued[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGFPE, SIGBUS};
    saveShellState();
    armTerminalRescue("");
    for (int signal : rescued) {
        struct sigaction action {};
        // With a null new action, sigaction only reports the current one.
        sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN) continue; // the shell asked for it to be ignored
        for (int other : rescued)
            EXPECT_TRUE(sigismember(&action.sa_mask, other))
                << "signal " << other << " may interrupt the handler of " << signal;
    }
    disarmTerminalRescue();
}

} // namespace
} // namespace brevane
