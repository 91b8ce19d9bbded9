#include "terminal_rescue.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace brevane {

namespace {

constexpr auto rescuedSignals =
    std::to_array({SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGFPE, SIGBUS});

// Plain static storage: a signal handler may touch nothing else.
char resetBytes[512];
std::size_t resetLength = 0;
termios shellModes{};
bool haveShellModes = false;
std::array<bool, rescuedSignals.size()> ignoredByShell{};
volatile std::sig_atomic_t armed = 0;
void (*rescueAction)() = nullptr;

extern "C" void rescueTerminal(int signal) {
    if (rescueAction != nullptr) rescueAction();
    if (armed) {
        armed = 0;
        std::size_t written = 0;
        while (written < resetLength) {
            ssize_t n = ::write(STDOUT_FILENO, resetBytes + written, resetLength - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        if (haveShellModes) ::tcsetattr(STDOUT_FILENO, TCSANOW, &shellModes);
    }
    // SA_RESETHAND has put back the default action; the signal raised
    // again is delivered when this handler returns and ends the program
    // the way it was meant to (a crash still leaves its core).
    std::raise(signal);
}

// While one handler restores the terminal, the other rescued signals wait:
// a second signal would otherwise end the program half-way through the
// reset, or run the reset twice over.
void setHandler(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    for (int other : rescuedSignals)
        sigaddset(&action.sa_mask, other);
    sigaction(signal, &action, nullptr);
}

} // namespace

void saveShellState() {
    haveShellModes = ::tcgetattr(STDOUT_FILENO, &shellModes) == 0;
    for (std::size_t i = 0; i < rescuedSignals.size(); ++i) {
        struct sigaction current {};
        sigaction(rescuedSignals[i], nullptr, &current);
        ignoredByShell[i] = current.sa_handler == SIG_IGN;
    }
}

void setRescueAction(void (*action)()) {
    rescueAction = action;
}

void armTerminalRescue(std::string_view resetSequence) {
    resetLength = std::min(resetSequence.size(), sizeof resetBytes);
    std::copy_n(resetSequence.begin(), resetLength, resetBytes);
    armed = 1;
    for (std::size_t i = 0; i < rescuedSignals.size(); ++i)
        if (!ignoredByShell[i]) setHandler(rescuedSignals[i], rescueTerminal, SA_RESETHAND);
}

void disarmTerminalRescue() {
    armed = 0;
    for (std::size_t i = 0; i < rescuedSignals.size(); ++i)
        if (!ignoredByShell[i]) setHandler(rescuedSignals[i], SIG_DFL, 0);
}

} // namespace brevane
