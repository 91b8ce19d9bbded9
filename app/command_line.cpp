/*
 * Turns the program's arguments into one CommandLine and supplies the texts and the directory
 * change that go with it. Parsing only collects directory names; enterDirectories acts on them
 * afterwards, so a relative file name means the right file only once it has run. Nothing here
 * prints: problems come back as strings for the caller to write, and each name quoted in them
 * passes through escapedName.
 */
#include "command_line.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace brevane {

namespace {

// Directories collected before the mistake are dropped. The braces fill CommandLine in the order
// its fields are declared, so the two must change together.
CommandLine misuse(std::string problem) {
    return {CommandLine::Action::Misuse, std::move(problem), {}, {}};
}

std::string quoted(std::string_view name) {
    return "\"" + escapedName(name) + "\"";
}

bool isQuestion(std::string_view argument) {
    return argument == "--version" || argument == "--help";
}

// The directory written into the option itself: "-CDIR" or
// "--directory=DIR".
std::optional<std::string_view> attachedDirectory(std::string_view argument) {
    constexpr std::string_view Long = "--directory=";
    // The value may be empty: "--directory=" gives an empty view, not nullopt, and the refusal
    // then comes from chdir.
    if (argument.starts_with(Long)) return argument.substr(Long.size());
    // The size test leaves a bare "-C" unmatched, as its directory is the next argument. "-Clogs"
    // gives "logs".
    if (argument.starts_with("-C") && argument.size() > 2) return argument.substr(2);
    return std::nullopt;
}

std::optional<std::string_view> attachedListFile(std::string_view argument) {
    constexpr std::string_view Long = "--list=";
    if (argument.starts_with(Long)) return argument.substr(Long.size());
    return std::nullopt;
}

// Lets wrongArgument tell a second action, known but one too many, from an option that does not
// exist. After "--help", "--printers" is an "unexpected argument" while "--foo" is an "unknown
// option".
bool isAction(std::string_view argument) {
    return isQuestion(argument) || argument == "--list" || argument.starts_with("--list=") ||
           argument == "--printers";
}

std::string wrongArgument(std::string_view argument) {
    const bool option = argument.starts_with("-") && !isAction(argument);
    return (option ? "unknown option " : "unexpected argument ") + quoted(argument);
}

} // namespace

// At most one action is accepted: each action branch requires the action to be Run still, so a
// second one, even a repeat of the first, falls through to misuse. Directories may stand before or
// after it, any number of times.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    CommandLine line;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "-C" || argument == "--directory") {
            // Tested before the index moves on, since the option may be the last argument and
            // there is nothing behind it to read.
            if (index + 1 == arguments.size())
                return misuse("option " + quoted(argument) + " needs a directory");
            // The next argument is taken whatever it looks like, so "-C --help" asks for a
            // directory named "--help". The increment keeps the loop from parsing it again.
            line.directories.emplace_back(arguments[++index]);
        } else if (std::optional<std::string_view> directory = attachedDirectory(argument)) {
            line.directories.emplace_back(*directory);
        } else if (argument == "--list" && line.action == CommandLine::Action::Run) {
            if (index + 1 == arguments.size())
                return misuse("option " + quoted(argument) + " needs a traffic file");
            line.action = CommandLine::Action::List;
            line.listFile = arguments[++index];
        } else if (std::optional<std::string_view> file = attachedListFile(argument);
                   file && line.action == CommandLine::Action::Run) {
            line.action = CommandLine::Action::List;
            // Copied into the string, so the result does not depend on the caller's views.
            line.listFile = *file;
        } else if (argument == "--printers" && line.action == CommandLine::Action::Run) {
            line.action = CommandLine::Action::ListPrinters;
        } else if (isQuestion(argument) && line.action == CommandLine::Action::Run) {
            line.action = argument == "--version" ? CommandLine::Action::ShowVersion
                                                  : CommandLine::Action::ShowHelp;
        } else {
            return misuse(wrongArgument(argument));
        }
    }
    // With no action among the arguments this is still Run, the field's default.
    return line;
}

std::string enterDirectories(const std::vector<std::string>& directories) {
    for (const std::string& directory : directories) {
        // A relative name counts from where the last step led: "-C a -C b" ends in a/b. A failure
        // stops the loop, and the process stays in the directories already entered.
        if (chdir(directory.c_str()) != 0)
            return "cannot enter the directory " + quoted(directory) + ": " + std::strerror(errno);
    }
    return {};
}

std::string escapedName(std::string_view name) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : name) {
        // Plain char may be signed; without the cast a byte from 0x80 up could be negative, pass
        // the test for control characters and index Hex out of range.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            // Doubled so that a name holding a backslash and a "t" shows as \\t, apart from a tab,
            // which shows as \t.
            shown += "\\\\";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Two digits always, high half first: byte 0x1b gives Hex[1] and Hex[11], so \x1b.
            shown += "\\x";
            shown += Hex[byte >> 4U];
            shown += Hex[byte & 0xfU];
        } else {
            // Bytes from 0x80 up come here too, which keeps UTF-8 names readable.
            shown += c;
        }
    }
    return shown;
}

std::string versionText() {
    // The literals are joined at compile time, so BREVANE_VERSION must expand to a string literal.
    return "Brevane " BREVANE_VERSION "\n";
}

std::string usageText() {
    // A raw string: the \t and \x1b in the text are printed as written, and a closing parenthesis
    // directly followed by a double quote would end it.
    return R"(Usage: brevane [-C DIR] [--list FILE | --printers | --help | --version]

Brevane prepares, checks, edits, stores and prints MARSgrams for the
operator of a military affiliate radio (MARS) station. It runs in a
terminal of at least 80 x 24 and works in the current directory (or DIR):
MARSGRAM.DAT holds the station's configuration (the setup writes it when
it is missing), *.PTR the printer definitions (samples to copy are in
/usr/share/brevane); saved MARSgrams (MGnnn.TXT) and the print file
MARSGRAM.LIS go to the directory the setup names.

Environment:
  BREVANE_PRINTER  where printing goes: "cups:QUEUE" a queue of the print
                   system ("cups:" its default), each page followed until
                   it has printed; PDF pages for a queue that takes PDF, the
                   code printer's bytes for a raw one. "pdf:FILE" one PDF
                   document for each print job, "pdf:|command" one for each
                   page. A code printer's bytes to a file or device to
                   append to, or to "|command" run once for each printed
                   page; unset, LPT1.PRN in the current directory
  BREVANE_PAPER    "a4" for pages on A4; Letter otherwise
  ESCDELAY         milliseconds to wait after Esc for the rest of a key's
                   sequence (100 unless set)
  NO_COLOR         set and not empty: no colours on the screen

Keys:
  Up, Down (also Left, Right, keypad 8 2 4 6, + and -) move a menu's bar;
  Enter chooses, and ends an answer; Backspace takes back a character;
  Esc goes back to the main menu, keeping what was typed, except in the
  setup, where it ends an answer as Enter does (the setup ends only with
  "Y" to its summary); Ctrl-Z ends the text of a MARSgram; F1 and F2 make
  it an NMAT ONE or a TEXT MARSgram. Exit on the main menu ends Brevane.

Options:
  -C DIR, --directory=DIR  start in DIR, the station's directory, as if
                           brevane were started there
  --list FILE              print the messages of the traffic file FILE, one a
                           line: number, date-time group, addressee, city
                           and mark, apart by tabs (control characters and
                           backslashes written as \t, \x1b, \\)
  --printers               list the print system's printers and the
                           BREVANE_PRINTER value that prints to each
  --help                   show this text
  --version                show the name and version
)";
}

} // namespace brevane
