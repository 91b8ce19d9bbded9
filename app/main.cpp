#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/terminal/terminal_platform.h"
#include "shell/program.h"

int main() {
    try {
        brevane::TerminalPlatform terminal;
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
