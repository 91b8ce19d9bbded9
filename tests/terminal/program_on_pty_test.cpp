// The real program on a pseudo-terminal of its own: how it starts, refuses
// and ends at the terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "pty_session.h"
#include "support/program_run.h"
#include "support/temp_directory.h"

namespace brevane {
namespace {

using namespace std::chrono_literals;

PtySession::Options programOptions(const testing::TempDirectory& directory) {
    directory.write("MARSGRAM.DAT", testing::standardConfigurationLine());
    return {
        .arguments = {BREVANE_PROGRAM},
        .directory = directory.path(),
        .environment = {{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"LC_ALL", "C.UTF-8"}}};
}

TEST(ProgramOnPty, EndsWhenItsTerminalCloses) {
    testing::TempDirectory directory;
    PtySession::Options options = programOptions(directory);
    options.ignoreHangUp = true; // as under nohup, so no signal ends it
    PtySession session(options);
    ASSERT_TRUE(session.waitFor("Main Menu", 10s)) << session.output();
    session.closeTerminal();
    const std::optional<int> status = session.waitForExit(5s);
    ASSERT_TRUE(status) << "the program went on running with no terminal";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by a signal: " << *status;
}

TEST(ProgramOnPty, EndsWhenItsTerminalHangsUp) {
    testing::TempDirectory directory;
    PtySession session(programOptions(directory));
    ASSERT_TRUE(session.waitFor("Main Menu", 10s)) << session.output();
    session.closeTerminal();
    ASSERT_TRUE(session.waitForExit(5s)) << "the program went on running with no terminal";
}

} // namespace
} // namespace brevane
