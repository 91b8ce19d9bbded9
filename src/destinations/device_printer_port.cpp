#include "device_printer_port.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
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

std::string timedOut(std::chrono::milliseconds limit) {
    if (limit.count() % 1000 == 0)
        return "timed out after " + std::to_string(limit.count() / 1000) + " s";
    return "timed out after " + std::to_string(limit.count()) + " ms";
}

// The output is non-blocking: a destination that takes no bytes for the
// time limit (a printer off line, a command that does not read) fails the
// job instead of freezing the program. 0 when every byte went, ETIMEDOUT,
// or the error of the write.
int writeAll(int output, const std::string& bytes, std::chrono::milliseconds limit) {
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
        if (n == 0) return EIO;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
        pollfd ready{.fd = output, .events = POLLOUT, .revents = 0};
        const int left = millisecondsLeft(deadline);
        if (left == 0 || (::poll(&ready, 1, left) == 0 && millisecondsLeft(deadline) == 0))
            return ETIMEDOUT;
    }
    return 0;
}

// Waits until the command has ended or the deadline has passed, woken by
// the command's end itself (a descriptor of the process that becomes
// readable when it ends), so that a page costs no more than its command.
// A kernel without such descriptors gets short sleeps between looks.
void waitForEnd(pid_t command, Clock::time_point deadline) {
    // Called by its number: the C library's header of it is not usable
    // from C++ on every system.
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, command, 0));
    if (ended < 0) {
        int status = 0;
        for (auto nap = std::chrono::microseconds(100);
             ::waitpid(command, &status, WNOHANG | WNOWAIT) == 0 && millisecondsLeft(deadline) > 0;
             nap = std::min(nap * 2, std::chrono::microseconds(10000)))
            std::this_thread::sleep_for(nap);
        return;
    }
    pollfd ready{.fd = ended, .events = POLLIN, .revents = 0};
    for (int left = millisecondsLeft(deadline); left > 0; left = millisecondsLeft(deadline)) {
        const int n = ::poll(&ready, 1, left);
        if (n > 0 || (n < 0 && errno != EINTR)) break;
    }
    ::close(ended);
}

// Waits for the command to end, at most for the time limit; a command that
// is still running then is stopped with everything it started. 0 when it
// ended in time, ETIMEDOUT, or the error of the wait.
int waitForCommand(pid_t command, int& status, std::chrono::milliseconds limit) {
    waitForEnd(command, Clock::now() + limit);
    pid_t waited;
    while ((waited = ::waitpid(command, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (waited == command) return 0;
    if (waited < 0) return errno;
    ::kill(-command, SIGKILL);
    while (::waitpid(command, &status, 0) < 0 && errno == EINTR) {
    }
    return ETIMEDOUT;
}

// The first line the command wrote to its error output ("lp: No default
// destination."), without its line end; empty when it wrote nothing.
std::string firstErrorLine(int errors) {
    char bytes[512];
    const ssize_t n = ::pread(errors, bytes, sizeof bytes, 0);
    if (n <= 0) return {};
    std::string line(bytes, static_cast<std::size_t>(n));
    // Blank lines before the message are passed over.
    const std::size_t first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "The printer command wrote to its error output";
    line = line.substr(first);
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    // Control bytes (a tab, a colour sequence) would draw as symbols.
    for (char& byte : line)
        if (static_cast<unsigned char>(byte) < ' ') byte = ' ';
    return line;
}

std::string statusText(int status) {
    if (WIFSIGNALED(status))
        return "The printer command was ended by signal " + std::to_string(WTERMSIG(status));
    return "The printer command ended with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

void ignoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

DevicePrinterPort::DevicePrinterPort(std::string setting, std::chrono::milliseconds timeLimit)
    : setting_(std::move(setting)), timeLimit_(timeLimit) {}

// What the commands left running goes with the port, as groups_ goes.
DevicePrinterPort::~DevicePrinterPort() {
    finishJob();
}

void DevicePrinterPort::fail(const std::string& reason) {
    failed_ = true;
    if (reason_.empty()) reason_ = reason;
}

bool DevicePrinterPort::send(const std::string& bytes) {
    if (failed_) return false;
    if (output_ < 0 && !open()) return false;
    const int error = writeAll(output_, bytes, timeLimit_);
    if (error == ETIMEDOUT) {
        fail(timedOut(timeLimit_));
        // A command that takes nothing more is stopped now, not waited for
        // once again when the job ends.
        if (command_ > 0) ::kill(-command_, SIGKILL);
    } else if (error == EPIPE && command_ > 0) {
        // The command has ended; how it ended tells the operator more.
        failed_ = true;
    } else if (error != 0) {
        fail(std::strerror(error));
    }
    return !failed_;
}

// Closes the output and, for a command, waits for it; false when either
// shows that the bytes did not all arrive.
bool DevicePrinterPort::closeOutput() {
    bool succeeded = true;
    if (output_ >= 0 && ::close(output_) != 0 && errno != EINTR) {
        fail(std::strerror(errno));
        succeeded = false;
    }
    output_ = -1;
    if (command_ > 0) succeeded = commandSucceeded() && succeeded;
    command_ = -1;
    return succeeded;
}

bool DevicePrinterPort::endPage() {
    if (command_ > 0 && !closeOutput()) failed_ = true;
    return !failed_;
}

// For a command the bytes are a run of their own (the pages before them
// have been printed already), waited for now, so that the job's end does
// not wait again.
void DevicePrinterPort::sendIgnoringFaults(const std::string& bytes) {
    if (failed_) return;
    send(bytes);
    endPage();
    failed_ = false;
    reason_.clear();
}

bool DevicePrinterPort::endJob() {
    return finishJob();
}

bool DevicePrinterPort::finishJob() {
    const bool succeeded = closeOutput() && !failed_;
    if (!succeeded && reason_.empty()) reason_ = "The printer did not take the whole job";
    lastReason_ = succeeded ? std::string() : reason_;
    reason_.clear();
    failed_ = false;
    return succeeded;
}

std::string DevicePrinterPort::destination() const {
    return setting_.empty() ? DefaultPrintFile : setting_;
}

// The command has its whole job once its input is closed; it succeeded
// when it exits with status 0 and said nothing on its error output. What
// it said comes first among the reasons: it names the real trouble ("lp:
// No default destination."), where a failed write only saw it go.
bool DevicePrinterPort::commandSucceeded() {
    int status = 0;
    const int waited = waitForCommand(command_, status, timeLimit_);
    const std::string said = commandErrors_ >= 0 ? firstErrorLine(commandErrors_) : "";
    if (commandErrors_ >= 0) ::close(commandErrors_);
    commandErrors_ = -1;
    if (!said.empty()) {
        failed_ = true;
        reason_ = said;
    }
    if (waited == ETIMEDOUT)
        fail(timedOut(timeLimit_));
    else if (waited != 0)
        fail(std::strerror(waited));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(statusText(status));
    return said.empty() && waited == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool DevicePrinterPort::open() {
    if (!setting_.empty() && setting_.front() == '|') return openCommand(setting_.substr(1));
    const std::string path = setting_.empty() ? DefaultPrintFile : setting_;
    // Non-blocking, so that a pipe nobody reads or a device that is not
    // there fails at once instead of waiting.
    output_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (output_ < 0) fail(std::strerror(errno));
    return output_ >= 0;
}

// posix_spawn rather than popen: the command's own output (lp prints a
// request id) goes to /dev/null instead of over the program's screen, and
// its error output to a file in memory, which is looked at when the job
// ends (a pipe could fill up while the command is still reading the job).
bool DevicePrinterPort::openCommand(const std::string& command) {
    if (command.find_first_not_of(' ') == std::string::npos) {
        fail("No printer command given");
        return false;
    }
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        fail(std::strerror(errno));
        return false;
    }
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
        fail(std::strerror(started));
        return false;
    }
    command_ = child;
    groups_.note(child);
    output_ = pipeEnds[1];
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    return true;
}

} // namespace brevane
