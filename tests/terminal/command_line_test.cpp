// The command line taken apart, apart from the program.
#include "command_line.h"

#include <gtest/gtest.h>

namespace brevane {
namespace {

using Action = CommandLine::Action;

// The word after a separate option is taken as its value whatever it looks like, so "--directory"
// followed by "-C" gives the directory "-C" and not a second option.
TEST(CommandLine, DirectoryOptions) {
    const struct {
        std::vector<std::string_view> arguments;
        Action action;
        std::vector<std::string> directories;
        // Compared whole, quotes included, so rewording a message breaks its row; it must be empty
        // unless the action is Misuse.
        std::string problem;
    } cases[] = {
        {{}, Action::Run, {}, ""},
        {{"-C", "station"}, Action::Run, {"station"}, ""},
        {{"-Cstation"}, Action::Run, {"station"}, ""},
        {{"--directory=station"}, Action::Run, {"station"}, ""},
        {{"--directory", "-C"}, Action::Run, {"-C"}, ""},
        // Each one is entered from the one before, as make and git do.
        {{"-C", "/srv", "-C", "mars"}, Action::Run, {"/srv", "mars"}, ""},
        {{"-C", "station", "--version"}, Action::ShowVersion, {"station"}, ""},
        {{"--help", "--directory=station"}, Action::ShowHelp, {"station"}, ""},
        {{"-C"}, Action::Misuse, {}, "option \"-C\" needs a directory"},
        {{"--help", "--directory"}, Action::Misuse, {}, "option \"--directory\" needs a directory"},
        {{"--help", "--version"}, Action::Misuse, {}, "unexpected argument \"--version\""},
        {{"--dir=station"}, Action::Misuse, {}, "unknown option \"--dir=station\""},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        // The empty row has no first argument to read, hence the check. Rows that begin alike,
        // such as those with "-C", share this label.
        const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments[0]);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
        // After a misuse the directories gathered so far are left unchecked, so the parser may
        // keep or drop them.
        if (c.action != Action::Misuse) {
            EXPECT_EQ(line.directories, c.directories) << shown;
        }
    }
}

} // namespace
} // namespace brevane
