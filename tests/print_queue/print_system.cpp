#include "print_system.h"

#include "loopback_port.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace brevane::testing {

namespace {

using namespace std::chrono_literals;

// Where Debian keeps the scheduler, its administration program and its
// filters and backends. They are named by their full paths: a normal
// user's PATH has no /usr/sbin.
constexpr const char* Scheduler = "/usr/sbin/cupsd";
constexpr const char* Admin = "/usr/sbin/lpadmin";
// The check in start() and the ServerBin line given to cupsd both use this path, so the backend
// looked for is the one cupsd will run.
constexpr const char* ServerBin = "/usr/lib/cups";
constexpr const char* DataDir = "/usr/share/cups";
// The limit holds for one attempt, so three attempts that all time out wait 30 seconds in all,
// besides the time to stop each cupsd.
constexpr auto StartLimit = 10s;

int runProgram(const std::vector<std::string>& arguments, const fs::path& output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each line is put after a line break and two blanks, so the result can be appended to a message
// ending in a colon. A file that cannot be opened gives an empty string.
std::string lastLines(const fs::path& file, std::size_t count) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::string tail;
    // The sizes are unsigned, so they are compared before subtracting: 12 lines with a count of 5
    // start at index 7, while 3 lines start at 0.
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        tail += "\n  " + lines[i];
    return tail;
}

} // namespace

PrintSystem::~PrintSystem() {
    stop();
}

std::string PrintSystem::start() {
    for (const char* program : {Scheduler, Admin})
        if (::access(program, X_OK) != 0) return std::string(program) + " is not installed";
    if (::access((fs::path(ServerBin) / "backend" / "socket").c_str(), X_OK) != 0)
        return std::string("no socket backend in ") + ServerBin;
    // cupsd runs its backends as the user lp when started as root, and
    // they must reach the spool.
    fs::permissions(directory_.path(), fs::perms::owner_all | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec);
    std::string why;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int port = freeLoopbackPort();
        if (port < 0) return "no free port on 127.0.0.1";
        why = startOn(port);
        if (why.empty()) return why;
    }
    return why;
}

std::string PrintSystem::writeConfiguration(int port) const {
    const fs::path top = directory_.path();
    for (const char* sub : {"etc", "spool", "spool/tmp", "cache", "state", "log"})
        fs::create_directories(top / sub);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // cupsd is spawned. Without authentication and with /admin open, lpadmin can add a queue
    // without a password.
    std::ofstream(top / "etc" / "cupsd.conf") << "LogLevel info\n"
                                              << "Listen 127.0.0.1:" << port << "\n"
                                              << "Browsing No\n"
                                                 "DefaultAuthType None\n"
                                                 "WebInterface No\n"
                                                 "ErrorPolicy abort-job\n"
                                                 "<Location />\n  Order allow,deny\n"
                                                 "  Allow all\n</Location>\n"
                                                 "<Location /admin>\n  Order allow,deny\n"
                                                 "  Allow all\n</Location>\n"
                                                 "<Policy default>\n  <Limit All>\n"
                                                 "    Order deny,allow\n  </Limit>\n"
                                                 "</Policy>\n";
    std::ostringstream files;
    files << "ServerRoot " << (top / "etc").string() << "\nRequestRoot " << (top / "spool").string()
          << "\nTempDir " << (top / "spool" / "tmp").string() << "\nCacheDir "
          << (top / "cache").string() << "\nStateDir " << (top / "state").string() << "\nErrorLog "
          << (top / "log" / "error_log").string() << "\nAccessLog "
          << (top / "log" / "access_log").string() << "\nPageLog "
          << (top / "log" / "page_log").string() << "\nPrintcap "
          << (top / "state" / "printcap").string() << "\nServerBin " << ServerBin << "\nDataDir "
          << DataDir << "\nFileDevice No\n";
    if (::geteuid() == 0) {
        // Filters and backends never run as root; lp is the print
        // system's own user on Debian.
        const bool lp = ::getpwnam("lp") != nullptr && ::getgrnam("lp") != nullptr;
        files << "SystemGroup root\nUser " << (lp ? "lp" : "nobody") << "\nGroup "
              << (lp ? "lp" : "nogroup") << "\n";
    } else if (const group* own = ::getgrgid(::getegid())) {
        // An ordinary user cannot switch to another account, so no User or Group is written here;
        // the administrators' group is the test's own.
        files << "SystemGroup " << own->gr_name << "\n";
    }
    std::ofstream(top / "etc" / "cups-files.conf") << files.str();
    return "127.0.0.1:" + std::to_string(port);
}

std::string PrintSystem::startOn(int port) {
    stop();
    const fs::path top = directory_.path();
    fs::remove(top / "log" / "error_log");
    server_ = writeConfiguration(port);
    const std::string conf = (top / "etc" / "cupsd.conf").string();
    const std::string files = (top / "etc" / "cups-files.conf").string();
    const std::string output = (top / "log" / "cupsd.out").string();
    char* argv[] = {const_cast<char*>("cupsd"),
                    const_cast<char*>("-f"),
                    const_cast<char*>("-c"),
                    const_cast<char*>(conf.c_str()),
                    const_cast<char*>("-s"),
                    const_cast<char*>(files.c_str()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // A group of its own, so that whatever it started can be stopped with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    const int started = posix_spawn(&cupsd_, Scheduler, &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        cupsd_ = -1;
        return std::string("cannot run ") + Scheduler + ": " + std::strerror(started);
    }
    const auto deadline = std::chrono::steady_clock::now() + StartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(cupsd_, &status, WNOHANG) == cupsd_) {
            cupsd_ = -1;
            return "cupsd ended at once:" + logTail();
        }
        if (answersOnLoopback(port)) {
            // Its clients, the program's printer commands among them, talk
            // to this print system only.
            ::setenv("CUPS_SERVER", server_.c_str(), 1);
            return "";
        }
        std::this_thread::sleep_for(20ms);
    }
    stop();
    return "cupsd did not answer on " + server_ + ":" + logTail();
}

std::string PrintSystem::addQueue(const std::string& name, const std::string& device) {
    const fs::path output = directory_ / "lpadmin.out";
    if (runProgram({Admin, "-p", name, "-E", "-v", device}, output) != 0)
        return "lpadmin failed:" + lastLines(output, 5) + logTail();
    return "";
}

std::string PrintSystem::run(const std::vector<std::string>& arguments, int& status) const {
    const fs::path output = directory_ / "run.out";
    fs::remove(output);
    status = runProgram(arguments, output);
    std::ifstream in(output);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The print system makes the queue's driver from the printer's answers in
// the background; until then the queue is a raw one.
std::string PrintSystem::addDriverlessQueue(const std::string& name, const std::string& uri) {
    int status = 0;
    const std::string said =
        run({"/usr/sbin/lpadmin", "-p", name, "-E", "-v", uri, "-m", "everywhere"}, status);
    if (status != 0) return "lpadmin failed: " + said + logTail();
    const auto deadline = std::chrono::steady_clock::now() + StartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string options = run({"/usr/bin/lpoptions", "-p", name}, status);
        if (status == 0 && options.find("IPP Everywhere") != std::string::npos) return "";
        std::this_thread::sleep_for(50ms);
    }
    return "the print system made no driver for " + uri + logTail();
}

std::string PrintSystem::logTail() const {
    return lastLines(directory_.path() / "log" / "cupsd.out", 5) +
           lastLines(directory_.path() / "log" / "error_log", 10);
}

void PrintSystem::stop() {
    // Besides making a second call harmless, this keeps kill() from getting 0 or -1, which would
    // signal the test's own group or every process it may signal.
    if (cupsd_ <= 0) return;
    ::kill(cupsd_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    int status = 0;
    // A result of 0 means cupsd is still running. It has five seconds to end after SIGTERM before
    // its whole group is killed.
    while (::waitpid(cupsd_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-cupsd_, SIGKILL);
            ::waitpid(cupsd_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    // A backend still running outlives no test.
    ::kill(-cupsd_, SIGKILL);
    cupsd_ = -1;
}

} // namespace brevane::testing
