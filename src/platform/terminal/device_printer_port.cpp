#include "device_printer_port.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace brevane {

namespace {

constexpr const char* DefaultPrintFile = "LPT1.PRN";

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

// The output is non-blocking: a destination that takes no bytes for the
// time limit (a printer off line, a command that does not read) fails the
// job instead of freezing the program.
bool writeAll(int output, const std::string& bytes, std::chrono::milliseconds limit) {
    std::size_t written = 0;
    auto deadline = Clock::now() + limit;
    while (written < bytes.size()) {
        const ssize_t n = ::write(output, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            deadline = Clock::now() + limit;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        pollfd ready{.fd = output, .events = POLLOUT, .revents = 0};
        const int left = millisecondsLeft(deadline);
        if (left == 0 || (::poll(&ready, 1, left) == 0 && millisecondsLeft(deadline) == 0))
            return false;
    }
    return true;
}

// Waits for the command to end, at most for the time limit; a command that
// is still running then is stopped with everything it started.
bool waitForCommand(pid_t command, int& status, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const pid_t waited = ::waitpid(command, &status, WNOHANG);
        if (waited == command) return true;
        if (waited < 0 && errno != EINTR) return false;
        if (millisecondsLeft(deadline) == 0) break;
        ::usleep(10000);
    }
    ::kill(-command, SIGKILL);
    while (::waitpid(command, &status, 0) < 0 && errno == EINTR) {
    }
    return false;
}

} // namespace

void ignoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

DevicePrinterPort::DevicePrinterPort(std::string setting, std::chrono::milliseconds timeLimit)
    : setting_(std::move(setting)), timeLimit_(timeLimit) {}

DevicePrinterPort::~DevicePrinterPort() {
    endJob();
}

bool DevicePrinterPort::send(const std::string& bytes) {
    if (failed_) return false;
    if (output_ < 0 && !open()) {
        failed_ = true;
        return false;
    }
    if (!writeAll(output_, bytes, timeLimit_)) failed_ = true;
    return !failed_;
}

// Closes the output and, for a command, waits for it; false when either
// shows that the bytes did not all arrive.
bool DevicePrinterPort::closeOutput() {
    bool succeeded = true;
    if (output_ >= 0 && ::close(output_) != 0 && errno != EINTR) succeeded = false;
    output_ = -1;
    if (command_ > 0) succeeded = commandSucceeded() && succeeded;
    command_ = -1;
    return succeeded;
}

bool DevicePrinterPort::endPage() {
    if (command_ > 0 && !closeOutput()) failed_ = true;
    return !failed_;
}

bool DevicePrinterPort::endJob() {
    const bool succeeded = closeOutput() && !failed_;
    failed_ = false;
    return succeeded;
}

std::string DevicePrinterPort::destination() const {
    return setting_.empty() ? DefaultPrintFile : setting_;
}

// The command has its whole job once its input is closed; it succeeded
// when it exits with status 0 and said nothing on its error output.
bool DevicePrinterPort::commandSucceeded() {
    int status = 0;
    bool succeeded = waitForCommand(command_, status, timeLimit_) && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
    if (commandErrors_ >= 0) {
        struct stat errors {};
        if (::fstat(commandErrors_, &errors) != 0 || errors.st_size > 0) succeeded = false;
        ::close(commandErrors_);
        commandErrors_ = -1;
    }
    return succeeded;
}

bool DevicePrinterPort::open() {
    if (!setting_.empty() && setting_.front() == '|') return openCommand(setting_.substr(1));
    const std::string path = setting_.empty() ? DefaultPrintFile : setting_;
    // Non-blocking, so that a pipe nobody reads or a device that is not
    // there fails at once instead of waiting.
    output_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    return output_ >= 0;
}

// posix_spawn rather than popen: the command's own output (lp prints a
// request id) goes to /dev/null instead of over the program's screen, and
// its error output to a file in memory, which is looked at when the job
// ends (a pipe could fill up while the command is still reading the job).
bool DevicePrinterPort::openCommand(const std::string& command) {
    if (command.find_first_not_of(' ') == std::string::npos) return false;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    commandErrors_ = ::memfd_create("brevane-printer-errors", MFD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (commandErrors_ >= 0)
        posix_spawn_file_actions_adddup2(&actions, commandErrors_, STDERR_FILENO);
    else
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The signals the program ignores for itself act on the command as usual.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // A group of its own, so that a command that hangs can be stopped with
    // whatever it started.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    char shell[] = "sh";
    char option[] = "-c";
    char* arguments[] = {shell, option, const_cast<char*>(command.c_str()), nullptr};
    pid_t child = -1;
    const int started = posix_spawn(&child, "/bin/sh", &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[0]);
    if (started != 0) {
        ::close(pipeEnds[1]);
        if (commandErrors_ >= 0) ::close(commandErrors_);
        commandErrors_ = -1;
        return false;
    }
    command_ = child;
    output_ = pipeEnds[1];
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    return true;
}

} // namespace brevane
