/*
 * Runs ippeveprinter as a child process and learns what it printed from files alone. start()
 * prepares a script and a spool directory, then startOn() spawns the emulator and polls its port
 * until a connection succeeds. For each job the script puts an .env file beside the document in
 * the spool, and waitForDocuments() rescans the spool until enough of them are there. printer_ is
 * the child's pid, or -1 when there is none to stop.
 */
#include "emulated_printer.h"

#include "loopback_port.h"

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace brevane::testing {

namespace {

using namespace std::chrono_literals;

constexpr const char* Emulator = "/usr/sbin/ippeveprinter";
constexpr auto StartLimit = 10s;

// IPP_MEDIA_COL=... as the print command is given it, to media-col.
std::map<std::string, std::string> attributesIn(const fs::path& file) {
    std::map<std::string, std::string> attributes;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // The first '=' splits the line, so a value may hold more of them: IPP_JOB_NAME=a=b has it
        // at 12, which gives the 8 characters JOB_NAME, turned into job-name, and the value a=b.
        const std::size_t equals = line.find('=');
        if (!line.starts_with("IPP_") || equals == std::string::npos) continue;
        std::string name = line.substr(4, equals - 4);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
            return c == '_' ? '-' : static_cast<char>(std::tolower(c));
        });
        attributes[name] = line.substr(equals + 1);
    }
    return attributes;
}

} // namespace

EmulatedPrinter::~EmulatedPrinter() {
    // With 0 or -1, kill() would signal a whole group of processes instead of one child.
    if (printer_ <= 0) return;
    ::kill(printer_, SIGKILL);
    // Waiting reaps the child, so it is gone before directory_ is destroyed.
    int status = 0;
    ::waitpid(printer_, &status, 0);
}

std::string EmulatedPrinter::start() {
    if (::access(Emulator, X_OK) != 0) return std::string(Emulator) + " is not installed";
    // The print command writes the job's attributes beside the document
    // the printer keeps; the document is whole once they are there.
    const fs::path command = directory_ / "keep-attributes";
    // The rename makes the .env file appear complete or not at all; until then its extension is
    // .part, which printed() passes over.
    writeBytes(command, "#!/bin/sh\nenv | grep '^IPP_' > \"$1.env.part\" && mv \"$1.env.part\" "
                        "\"$1.env\"\n");
    fs::permissions(command, fs::perms::owner_all);
    fs::create_directories(directory_ / "spool");
    for (int attempt = 0; attempt < 3; ++attempt)
        if (startOn(freeLoopbackPort())) return "";
    return "ippeveprinter did not answer:\n" + readBytes(directory_ / "printer.out");
}

bool EmulatedPrinter::startOn(int port) {
    if (port <= 0) return false;
    const std::string portText = std::to_string(port);
    const std::string spool = (directory_ / "spool").string();
    const std::string command = (directory_ / "keep-attributes").string();
    const std::string output = (directory_ / "printer.out").string();
    // -k keeps the documents in the -d directory, and the -c script is run with the document's
    // path as its $1.
    char* argv[] = {const_cast<char*>("ippeveprinter"),
                    const_cast<char*>("-p"),
                    const_cast<char*>(portText.c_str()),
                    const_cast<char*>("-f"),
                    const_cast<char*>("application/pdf"),
                    const_cast<char*>("-k"),
                    const_cast<char*>("-d"),
                    const_cast<char*>(spool.c_str()),
                    const_cast<char*>("-c"),
                    const_cast<char*>(command.c_str()),
                    const_cast<char*>("-n"),
                    const_cast<char*>("localhost"),
                    const_cast<char*>("Emulated Office"),
                    nullptr};
    // The child gets this process's environment with LD_PRELOAD replaced, not added to, so a value
    // set outside does not reach it.
    std::vector<std::string> settings;
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (!std::string_view(*variable).starts_with("LD_PRELOAD="))
            settings.emplace_back(*variable);
    settings.emplace_back(std::string("LD_PRELOAD=") + BREVANE_NO_SERVICE_DISCOVERY);
    // Pointers are taken only once settings is complete, as a later emplace_back could move the
    // strings they point into.
    std::vector<char*> environment;
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open of standard output, so that errors go to the same file, which start()
    // quotes when it gives up.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int started =
        posix_spawn(&printer_, Emulator, &actions, nullptr, argv, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        // A failed spawn leaves the pid unspecified, and the destructor must not signal it.
        printer_ = -1;
        return false;
    }
    for (const auto deadline = std::chrono::steady_clock::now() + StartLimit;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
        int status = 0;
        if (::waitpid(printer_, &status, WNOHANG) == printer_) break;
        if (answersOnLoopback(port)) {
            uri_ = "ipp://localhost:" + portText + "/ipp/print";
            return true;
        }
    }
    ::kill(printer_, SIGKILL);
    int status = 0;
    ::waitpid(printer_, &status, 0);
    printer_ = -1;
    return false;
}

std::vector<EmulatedPrinter::Printed> EmulatedPrinter::printed() const {
    std::vector<fs::path> documents;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_ / "spool"))
        if (entry.path().extension() == ".env") documents.push_back(entry.path());
    // Named by job number first.
    std::sort(documents.begin(), documents.end(), [](const fs::path& a, const fs::path& b) {
        // stoi reads the leading digits, so a name starting with 10 sorts after one starting with
        // 9, which text order would reverse. A name without a leading number would throw.
        return std::stoi(a.filename().string()) < std::stoi(b.filename().string());
    });
    std::vector<Printed> printed;
    for (const fs::path& attributes : documents) {
        fs::path document = attributes;
        document.replace_extension();
        printed.push_back({readBytes(document), attributesIn(attributes)});
    }
    return printed;
}

std::vector<EmulatedPrinter::Printed>
EmulatedPrinter::waitForDocuments(std::size_t count, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The spool is read before the clock is looked at, so a limit of zero still gives one full
        // look. When time runs out the result may hold fewer than count.
        std::vector<Printed> so = printed();
        if (so.size() >= count || std::chrono::steady_clock::now() > deadline) return so;
        std::this_thread::sleep_for(20ms);
    }
}

} // namespace brevane::testing
