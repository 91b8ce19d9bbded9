#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "destinations/device_printer_port.h"
#include "destinations/printer_list.h"
#include "destinations/printer_setting.h"
#include "message_listing.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/terminal_rescue.h"
#include "shell/program.h"

namespace {

// The answers about the program itself are written before the terminal is
// touched, so they work in a pipe and leave a terminal as it was.
int answerCommandLine(const brevane::CommandLine& line) {
    using Action = brevane::CommandLine::Action;
    if (line.action == Action::ShowVersion) {
        std::fputs(brevane::versionText().c_str(), stdout);
        return 0;
    }
    if (line.action == Action::ShowHelp) {
        std::fputs(brevane::usageText().c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "brevane: %s\n\n%s", line.problem.c_str(), brevane::usageText().c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const brevane::CommandLine line =
        brevane::parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    if (line.action == brevane::CommandLine::Action::Misuse) return answerCommandLine(line);
    // The station's directory is entered before anything else, and before
    // the terminal is touched, so a wrong one is a plain line on the shell.
    if (const std::string problem = brevane::enterDirectories(line.directories); !problem.empty()) {
        std::fprintf(stderr, "brevane: %s\n", problem.c_str());
        return 1;
    }
    if (line.action == brevane::CommandLine::Action::List)
        return brevane::printMessageList(line.listFile, brevane::stationLogMarks("."), std::cout,
                                         std::cerr);
    if (line.action == brevane::CommandLine::Action::ListPrinters)
        return brevane::printPrinterList(std::cout, std::cerr);
    if (line.action != brevane::CommandLine::Action::Run) return answerCommandLine(line);
    // Past a file-size limit (ulimit -f) a write then fails and is reported
    // like a full disk, instead of ending the program with the MARSgram
    // lost and the screen not restored.
    std::signal(SIGXFSZ, SIG_IGN);
    brevane::ignoreBrokenPipes();
    // A printer command the program is waiting for ends with the program,
    // even one ended by a signal, instead of running on adopted by init.
    brevane::setRescueAction(brevane::endPrinterCommand);
    try {
        const std::unique_ptr<brevane::PrinterPort> printer =
            brevane::openPrinterPortFromEnvironment();
        brevane::TerminalPlatform terminal(*printer);
        brevane::Program program(terminal.platform(), std::filesystem::current_path());
        program.run();
        terminal.restore();
        return 0;
    } catch (const std::exception& error) {
        // Leaving the try block has already given the terminal back, so the
        // message lands on the shell's screen.
        std::fprintf(stderr, "brevane: %s\n", error.what());
        return 1;
    }
}
