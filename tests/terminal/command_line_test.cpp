// The command line taken apart, apart from the program.
#include "command_line.h"

#include <gtest/gtest.h>

namespace brevane {
namespace {

using Action = CommandLine::Action;

// A directory option takes the next argument whatever it looks like, so "--directory" "-C" names a
// directory called "-C". Directories may stand before or after the action, but a second action is
// refused and named in the problem: "--help" "--version" complains about "--version".
TEST(CommandLine, DirectoryOptions) {
    // Rows that are not misuse expect an empty problem, so a stray message fails them as well.
    const struct {
        std::vector<std::string_view> arguments;
        Action action;
        std::vector<std::string> directories;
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
        {{"--\x1b[2J"}, Action::Misuse, {}, "unknown option \"--\\x1b[2J\""},
        {{"--list"}, Action::Misuse, {}, "option \"--list\" needs a traffic file"},
        {{"--list", "T.TXT", "--help"}, Action::Misuse, {}, "unexpected argument \"--help\""},
        {{"--help", "--list=T.TXT"}, Action::Misuse, {}, "unexpected argument \"--list=T.TXT\""},
        {{"-C", "station", "--printers"}, Action::ListPrinters, {"station"}, ""},
        {{"--printers", "--help"}, Action::Misuse, {}, "unexpected argument \"--help\""},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        // The label is the first argument only, so several rows share "-C"; the test for empty
        // keeps the index off an empty list.
        const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments[0]);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
        // After a misuse the directories are left unchecked, so the parser is free to keep those
        // it read before the problem.
        if (c.action != Action::Misuse) {
            EXPECT_EQ(line.directories, c.directories) << shown;
        }
    }
}

// The file name is also taken as it stands: in the last row the first "-C" is an option and the
// second, after "--list", is the traffic file, so "station" stays the only directory.
TEST(CommandLine, ListOfATrafficFile) {
    const struct {
        std::vector<std::string_view> arguments;
        std::string file;
        std::vector<std::string> directories;
    } cases[] = {
        {{"--list", "TRAFFIC.TXT"}, "TRAFFIC.TXT", {}},
        {{"--list=runs/NET.TXT", "-C", "station"}, "runs/NET.TXT", {"station"}},
        {{"-C", "station", "--list", "-C"}, "-C", {"station"}},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, Action::List) << c.file;
        EXPECT_EQ(line.listFile, c.file);
        EXPECT_EQ(line.directories, c.directories) << c.file;
    }
}

// Every byte that could act on a terminal is written out, and every name
// still reads apart from any other.
TEST(CommandLine, NamesShownWithEscapes) {
    // The backslash itself is doubled, which keeps the four typed characters of an escape apart
    // from the single byte it stands for. The name with a NUL gives its length, 3 + 1 + 4 = 8,
    // because a string built from the bare literal would end at the NUL. Quotes and the UTF-8
    // bytes of an accented letter pass unchanged.
    const struct {
        std::string name, shown;
    } cases[] = {
        {"station", "station"},
        {"", ""},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"C:\\MARS", "C:\\\\MARS"},
        {"\\x1b", "\\\\x1b"}, // the text, not the byte
        {"caf\xc3\xa9 \"q\"", "caf\xc3\xa9 \"q\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapedName(c.name), c.shown) << c.shown;
}

} // namespace
} // namespace brevane
