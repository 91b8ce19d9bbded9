#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace brevane {

// What the command line asks for. The program takes no settings there
// (they live in MARSGRAM.DAT); only the two usual questions about itself.
struct CommandLine {
    enum class Action { Run, ShowVersion, ShowHelp, Misuse };
    Action action = Action::Run;
    std::string problem; // for Misuse: what was wrong, for the error output
};

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// "Brevane" and the version, with a line end.
std::string versionText();
// The short usage: what the program is, its files, environment and keys.
std::string usageText();

} // namespace brevane
