#pragma once
// What the traffic benchmarks share: a file read into the page cache, and
// grep timed on it as the operator's shell would run it.
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace brevane::bench {

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the file once, so every timed run finds it in the page cache.
inline void warmPageCache(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount()) {
    }
}

// Runs grep with the arguments, its output to the file, and returns the
// seconds it took; found says whether it exited 0. With /dev/null for its
// output grep stops at the first match, so a count needs a real file.
inline double timeGrep(std::vector<std::string> arguments, const std::filesystem::path& output,
                       bool& found) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("grep"));
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    const double seconds = secondsSince(start);
    posix_spawn_file_actions_destroy(&actions);
    found = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return seconds;
}

} // namespace brevane::bench
