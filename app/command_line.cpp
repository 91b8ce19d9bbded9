#include "command_line.h"

namespace brevane {

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) return {};
    if (arguments.size() > 1)
        return {CommandLine::Action::Misuse,
                "unexpected argument \"" + std::string(arguments[1]) + "\""};
    const std::string_view argument = arguments.front();
    if (argument == "--version") return {CommandLine::Action::ShowVersion, {}};
    if (argument == "--help") return {CommandLine::Action::ShowHelp, {}};
    if (argument.starts_with("-"))
        return {CommandLine::Action::Misuse, "unknown option \"" + std::string(argument) + "\""};
    return {CommandLine::Action::Misuse, "unexpected argument \"" + std::string(argument) + "\""};
}

std::string versionText() {
    return "Brevane " BREVANE_VERSION "\n";
}

std::string usageText() {
    return R"(Usage: brevane [--help | --version]

Brevane prepares, checks, edits, stores and prints MARSgrams for the
operator of a military affiliate radio (MARS) station. It runs in a
terminal of at least 80 x 24 and works in the current directory:
MARSGRAM.DAT holds the station's configuration (the setup writes it when
it is missing), *.PTR the printer definitions; saved MARSgrams (MGnnn.TXT)
and the print file MARSGRAM.LIS go to the directory the setup names.

Environment:
  BREVANE_PRINTER  where printing goes: a file or device to append to, or
                   "|command" run once for each printed page (for example
                   "|lp -o raw"); unset, LPT1.PRN in the current directory
  ESCDELAY         milliseconds to wait after Esc for the rest of a key's
                   sequence (100 unless set)
  NO_COLOR         set and not empty: no colours on the screen

Keys:
  Up, Down (also Left, Right, keypad 8 2 4 6, + and -) move a menu's bar;
  Enter chooses, and ends an answer; Backspace takes back a character;
  Esc goes back to the main menu, keeping what was typed; Ctrl-Z ends the
  text of a MARSgram; F1 and F2 make it an NMAT ONE or a TEXT MARSgram.

Options:
  --help     show this text
  --version  show the name and version
)";
}

} // namespace brevane
