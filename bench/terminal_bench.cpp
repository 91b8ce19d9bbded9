// The real program at a real terminal, beside a bare curses program run on
// the same kind of pseudo-terminal in the same run:
//  - start-up to the main menu and Exit, against the bare program painting
//    its box and ending: median wall time, peak memory, bytes written;
//  - where valgrind is installed, the instructions callgrind counts for the
//    start-up (against the bare program's) and per window open and close
//    (the file submenu and Esc).
// Prints figures and their ratios; no targets.
//
//   brevane_terminal_bench brevane bare bare-with-libstdc++ [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "pty_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using brevane::PtySession;

// A display pause of 0, so the title takes no time.
constexpr const char* Configuration =
    "\"NNN0XYZ\",\"JOHN OPERATOR\",\"1 MAIN ST\",\"\",\"SAN DIEGO\",\"CA\",\"92140\","
    "\"555-1234\",\"PST\",1,\"\",\"REGION HQ\",\"LINE 2\",\"LINE "
    "3\",\"\",7,7,79,31,47,30,112,0\r\n";
constexpr const char* Down = "\x1bOB";

struct Run {
    double milliseconds = 0;
    long peakKiB = 0;
    std::size_t bytes = 0;
};

PtySession::Options optionsFor(std::vector<std::string> arguments, const fs::path& directory) {
    return {.arguments = std::move(arguments),
            .directory = directory,
            .environment = {{"TERM", "xterm-256color"},
                            {"LANG", "C.UTF-8"},
                            {"LC_ALL", "C.UTF-8"},
                            {"ESCDELAY", std::nullopt},
                            {"NO_COLOR", std::nullopt}}};
}

bool finish(PtySession& session, Run& run, SteadyClock::time_point start) {
    const std::optional<int> status = session.waitForExit(10s);
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return false;
    run.milliseconds =
        std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
    run.peakKiB = session.peakKiB();
    run.bytes = session.output().size();
    return true;
}

// The program from its start to the main menu, and Exit.
bool runProgram(const std::string& program, const fs::path& directory, Run& run) {
    const auto start = SteadyClock::now();
    PtySession session(optionsFor({program}, directory));
    if (!session.waitFor("Exit", 10s)) return false;
    for (int i = 0; i < 4; ++i)
        session.send(Down);
    session.send("\r");
    return finish(session, run, start);
}

// The bare program from its start to its box, and Enter.
bool runBare(const std::string& program, const fs::path& directory, Run& run) {
    const auto start = SteadyClock::now();
    PtySession session(optionsFor({program}, directory));
    if (!session.waitFor("[ Bare ]", 10s)) return false;
    session.send("\r");
    return finish(session, run, start);
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double milliseconds;
    long peakKiB;
    std::size_t bytes;
};

Figures medians(const std::vector<Run>& runs) {
    std::vector<double> times;
    std::vector<long> peaks;
    std::vector<std::size_t> bytes;
    for (const Run& run : runs) {
        times.push_back(run.milliseconds);
        peaks.push_back(run.peakKiB);
        bytes.push_back(run.bytes);
    }
    return {median(times), median(peaks), median(bytes)};
}

constexpr const char* Valgrind = "/usr/bin/valgrind";

PtySession::Options underCallgrind(const std::string& program, const fs::path& directory,
                                   const fs::path& counts) {
    return optionsFor(
        {Valgrind, "--tool=callgrind", "-q", "--callgrind-out-file=" + counts.string(), program},
        directory);
}

std::optional<long long> totalInstructions(const fs::path& counts) {
    std::ifstream file(counts);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("summary:") || line.starts_with("totals:"))
            return std::stoll(line.substr(line.find(':') + 1));
    return std::nullopt;
}

// The instructions of a run that opens and closes the file submenu the
// given number of times; also the bytes written for the last of them.
std::optional<long long> instructionsFor(const std::string& program, const fs::path& directory,
                                         int windows, std::size_t& bytesPerWindow) {
    const fs::path counts = directory / ("callgrind." + std::to_string(windows));
    PtySession session(underCallgrind(program, directory, counts));
    if (!session.waitFor("Exit", 60s)) return std::nullopt;
    session.waitForQuiet(500ms, 10s);
    session.send(Down);
    session.send(Down);
    session.waitForQuiet(500ms, 10s);
    for (int i = 0; i < windows; ++i) {
        const std::size_t before = session.output().size();
        session.send("\r");
        if (!session.waitFor("Recall saved", 10s, before)) return std::nullopt;
        session.waitForQuiet(300ms, 10s);
        session.send("\x1b");
        session.waitForQuiet(500ms, 10s);
        bytesPerWindow = session.output().size() - before;
    }
    session.send(Down);
    session.send(Down);
    session.send("\r");
    if (!session.waitForExit(60s)) return std::nullopt;
    return totalInstructions(counts);
}

std::optional<long long> bareInstructions(const std::string& bare, const fs::path& directory) {
    const fs::path counts = directory / "callgrind.bare";
    PtySession session(underCallgrind(bare, directory, counts));
    if (!session.waitFor("[ Bare ]", 60s)) return std::nullopt;
    session.send("\r");
    if (!session.waitForExit(60s)) return std::nullopt;
    return totalInstructions(counts);
}

// Instructions do not depend on how busy the machine is, as wall time does.
void measureInstructions(const std::string& program, const std::string& bare,
                         const fs::path& directory) {
    if (::access(Valgrind, X_OK) != 0) {
        std::printf("instructions: not measured, valgrind is not installed\n");
        return;
    }
    constexpr int Windows = 10;
    std::size_t bytes = 0, unused = 0;
    const auto none = instructionsFor(program, directory, 0, unused);
    const auto some = instructionsFor(program, directory, Windows, bytes);
    const auto reference = bareInstructions(bare, directory);
    if (!none || !some || !reference) {
        std::printf("instructions: the run under callgrind failed\n");
        return;
    }
    std::printf("instructions, callgrind:\n"
                "  start-up to the main menu and Exit: %.2f M, bare curses %.2f M, ratio %.2f\n"
                "  window open and close (file submenu, Esc): %.3f M each, %zu bytes each\n",
                static_cast<double>(*none) / 1e6, static_cast<double>(*reference) / 1e6,
                static_cast<double>(*none) / static_cast<double>(*reference),
                static_cast<double>(*some - *none) / Windows / 1e6, bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s brevane bare bare-with-libstdc++ [runs]\n", argv[0]);
        return 2;
    }
    const std::string program = fs::absolute(argv[1]), bare = fs::absolute(argv[2]),
                      bareCxx = fs::absolute(argv[3]);
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 21;
    const fs::path directory =
        fs::temp_directory_path() / ("brevane-terminal-bench-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    std::ofstream(directory / "MARSGRAM.DAT", std::ios::binary) << Configuration;

    std::vector<Run> programRuns, bareRuns, bareCxxRuns;
    for (int i = 0; i < runs; ++i) {
        Run p, b, c;
        if (!runProgram(program, directory, p) || !runBare(bare, directory, b) ||
            !runBare(bareCxx, directory, c)) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            fs::remove_all(directory);
            return 1;
        }
        programRuns.push_back(p);
        bareRuns.push_back(b);
        bareCxxRuns.push_back(c);
    }
    const Figures p = medians(programRuns), b = medians(bareRuns), c = medians(bareCxxRuns);
    std::printf("start-up to the main menu and Exit, pty 80 x 24, %d runs, medians:\n", runs);
    std::printf("  brevane          %7.2f ms %6ld KiB %6zu bytes\n", p.milliseconds, p.peakKiB,
                p.bytes);
    std::printf("  bare curses      %7.2f ms %6ld KiB %6zu bytes\n", b.milliseconds, b.peakKiB,
                b.bytes);
    std::printf("  bare + libstdc++ %7.2f ms %6ld KiB %6zu bytes\n", c.milliseconds, c.peakKiB,
                c.bytes);
    std::printf("  ratios: time %.2f (to bare), peak memory %.2f (to bare + libstdc++), "
                "bytes %.2f (to bare)\n",
                p.milliseconds / b.milliseconds, static_cast<double>(p.peakKiB) / c.peakKiB,
                static_cast<double>(p.bytes) / static_cast<double>(b.bytes));
    measureInstructions(program, bare, directory);
    fs::remove_all(directory);
    return 0;
}
