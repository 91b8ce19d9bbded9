#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace brevane {

// What the command line asks for. The program takes no settings there
// (they live in MARSGRAM.DAT): only the directory of the station's files,
// the list of a traffic file's messages, the list of the station's
// printers and the two usual questions about itself.
struct CommandLine {
    enum class Action { Run, ShowVersion, ShowHelp, List, ListPrinters, Misuse };
    Action action = Action::Run;
    std::string problem;  // for Misuse: what was wrong, for the error output
    std::string listFile; // for List: the traffic file
    // The directories of -C and --directory, in their order; each one is
    // entered from the one before, as make and git do.
    std::vector<std::string> directories;
};

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// A name as the messages of the command line quote it: its control
// characters and backslashes written as escapes (\t, \x1b, \\), so that
// no byte of it acts on the terminal and every name reads apart.
std::string escapedName(std::string_view name);

// Enters the directories of the command line in their order. Empty when
// all were entered; otherwise the one-line reason, for the error output.
std::string enterDirectories(const std::vector<std::string>& directories);

// "Brevane" and the version, with a line end.
std::string versionText();
// The short usage: what the program is, its files, environment and keys.
std::string usageText();

} // namespace brevane
