/*
 * Starts a program on a new pseudo-terminal and drives it from the parent process through the
 * terminal's master descriptor. Input is written straight to that descriptor, while the waiting
 * methods collect output through readSome, which appends to one growing buffer. Output is
 * therefore gathered only while a caller waits. A pidfd reports the program's end, and reap then
 * records its status and peak memory and stops the destructor from killing it.
 */
#include "pty_session.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brevane {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Runs in the forked child and never returns. It leaves by _exit so that the parent's exit
// handlers and copied stdio buffers are not run or flushed twice.
[[noreturn]] void becomeProgram(const PtySession::Options& options) {
    // An ignored signal stays ignored across execv, so the new program inherits this.
    if (options.ignoreHangUp) std::signal(SIGHUP, SIG_IGN);
    for (const auto& [name, value] : options.environment) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    // The change comes before execv, so a relative program path is resolved from the new
    // directory.
    if (::chdir(options.directory.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv;
    for (const std::string& argument : options.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

int millisecondsLeft(SteadyClock::time_point end) {
    // Rounds up, so 0.4 ms left gives 1 and not an early 0. A passed deadline gives 0, since poll
    // would take a negative wait as endless.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - SteadyClock::now());
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

} // namespace

PtySession::PtySession(const Options& options) {
    if (options.arguments.empty()) throw std::invalid_argument("no program to run");
    winsize size{};
    size.ws_row = static_cast<unsigned short>(options.rows);
    size.ws_col = static_cast<unsigned short>(options.columns);
    child_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) throw std::runtime_error("cannot open a pseudo-terminal");
    if (child_ == 0) becomeProgram(options);
    exitNotice_ = static_cast<int>(::syscall(SYS_pidfd_open, child_, 0));
    // The destructor does not run when a constructor throws, so the child and the master are
    // released here.
    if (exitNotice_ < 0) {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
        ::close(master_);
        throw std::runtime_error("cannot follow the program's end");
    }
}

PtySession::~PtySession() {
    // Once reaped, the process id may belong to another process, so it must not be signalled.
    if (!ended_ && child_ > 0) {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (exitNotice_ >= 0) ::close(exitNotice_);
}

void PtySession::send(std::string_view bytes) {
    while (!bytes.empty() && master_ >= 0) {
        const ssize_t written = ::write(master_, bytes.data(), bytes.size());
        // A write may take only part of the bytes; the loop sends the rest, and drops it on an
        // error other than an interruption.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

long PtySession::readSome(int waitMs) {
    if (master_ < 0) return -1;
    pollfd terminal{master_, POLLIN, 0};
    const int ready = ::poll(&terminal, 1, waitMs);
    // An interrupted poll counts as no data.
    if (ready == 0 || (ready < 0 && errno == EINTR)) return 0;
    if (ready < 0) return -1;
    char bytes[4096];
    const ssize_t count = ::read(master_, bytes, sizeof bytes);
    if (count <= 0) return -1; // EIO: the program's side is closed
    output_.append(bytes, static_cast<std::size_t>(count));
    return count;
}

bool PtySession::waitFor(std::string_view text, std::chrono::milliseconds timeout,
                         std::size_t from) {
    const auto end = SteadyClock::now() + timeout;
    // Searches the whole range again after each read, so text split between two reads is found.
    while (output_.find(text, std::min(from, output_.size())) == std::string::npos) {
        const int left = millisecondsLeft(end);
        if (left == 0 || readSome(left) < 0) return false;
    }
    return true;
}

bool PtySession::waitForMore(std::size_t than, std::chrono::milliseconds timeout) {
    const auto end = SteadyClock::now() + timeout;
    while (output_.size() <= than) {
        const int left = millisecondsLeft(end);
        if (left == 0 || readSome(left) < 0) return false;
    }
    return true;
}

void PtySession::waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
    const auto end = SteadyClock::now() + timeout;
    for (;;) {
        // Each arrival restarts the quiet span, but the deadline caps it: with 100 ms of quiet
        // asked and 30 ms left, it waits 30.
        const int wait = std::min(static_cast<int>(quiet.count()), millisecondsLeft(end));
        if (wait == 0 || readSome(wait) <= 0) return;
    }
}

void PtySession::resize(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    // The terminal tells its foreground programs with SIGWINCH.
    if (master_ >= 0) ::ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::closeTerminal() {
    if (master_ >= 0) ::close(master_);
    // With -1 here, later sends, resizes and reads do nothing.
    master_ = -1;
}

std::optional<int> PtySession::waitForExit(std::chrono::milliseconds timeout) {
    const auto end = SteadyClock::now() + timeout;
    while (!ended_) {
        // Sleeps until the program ends or writes; what it writes is read,
        // so it never blocks on a full terminal.
        pollfd waits[2] = {{exitNotice_, POLLIN, 0}, {master_, POLLIN, 0}};
        const nfds_t count = terminalOpen_ && master_ >= 0 ? 2 : 1;
        const int left = millisecondsLeft(end);
        const int ready = ::poll(waits, count, left);
        if (ready < 0 && errno != EINTR) return std::nullopt;
        if (ready == 0 && left == 0) return std::nullopt;
        // A hung-up terminal stays ready for poll, so leaving it in the set would make this loop
        // spin until the exit.
        if (count == 2 && waits[1].revents != 0 && readSome(0) < 0) terminalOpen_ = false;
        if (waits[0].revents != 0) reap();
    }
    // One read takes at most 4096 bytes, so output still buffered at the end is drained here.
    while (readSome(0) > 0) {
    }
    return status_;
}

void PtySession::reap() {
    rusage usage{};
    int status = 0;
    // Unlike waitpid, wait4 also returns this child's own resource usage, whose ru_maxrss Linux
    // gives in KiB.
    if (::wait4(child_, &status, 0, &usage) != child_) return;
    ended_ = true;
    status_ = status;
    peakKiB_ = usage.ru_maxrss;
}

} // namespace brevane
