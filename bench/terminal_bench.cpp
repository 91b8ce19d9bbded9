// The real program at a real terminal, beside a bare curses program run on
// the same kind of pseudo-terminal in the same run, on each terminal type
// the program is commonly run in, at 80 x 25:
//  - start-up to the main menu and Exit, against the bare program painting
//    its box and ending: median wall time, peak memory, bytes written;
//  - key latency: from a Down typed to the first byte of the answer on the
//    screen, median, against the bare program's answer to a key; and from
//    a lone Esc in the file submenu to the main menu (the escape delay);
//  - where valgrind is installed, the instructions callgrind counts for the
//    start-up (against the bare programs') and per window open and close
//    (the file submenu and Esc), with the bytes that step writes;
//  - the bytes of that step beside those curses sends to paint the same
//    two screens, cell for cell in the same colours, on the same terminal
//    (brevane_curses_window_step, found beside this program).
// Prints figures and their ratios; no targets.
//
//   brevane_terminal_bench brevane bare bare-with-libstdc++ [runs [TERM...]]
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
constexpr const char* Valgrind = "/usr/bin/valgrind";
const std::vector<std::string> StandardTypes = {"xterm-256color", "tmux-256color", "screen",
                                                "linux", "vt220"};

struct Setting {
    std::string program, bare, bareCxx, cursesStep;
    fs::path directory;
    std::string term;
};

struct Run {
    double milliseconds = 0;
    long peakKiB = 0;
    std::size_t bytes = 0;
};

PtySession::Options optionsFor(const Setting& setting, std::vector<std::string> arguments) {
    return {.arguments = std::move(arguments),
            .directory = setting.directory,
            .environment = {{"TERM", setting.term},
                            {"LANG", "C.UTF-8"},
                            {"LC_ALL", "C.UTF-8"},
                            {"ESCDELAY", std::nullopt},
                            {"NO_COLOR", std::nullopt}},
            .rows = 25,
            .columns = 80};
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
bool runProgram(const Setting& setting, Run& run) {
    const auto start = SteadyClock::now();
    PtySession session(optionsFor(setting, {setting.program}));
    if (!session.waitFor("Exit", 10s)) return false;
    for (int i = 0; i < 4; ++i)
        session.send(Down);
    session.send("\r");
    return finish(session, run, start);
}

// The bare program from its start to its box, and Enter.
bool runBare(const Setting& setting, const std::string& bare, Run& run) {
    const auto start = SteadyClock::now();
    PtySession session(optionsFor(setting, {bare}));
    if (!session.waitFor("[ Bare ]", 10s)) return false;
    session.send("\r");
    return finish(session, run, start);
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

// The median time from a Down typed to the first byte of the answer,
// once the program shows what it waits for.
std::optional<double> keyLatency(const Setting& setting, const std::string& program,
                                 const char* ready, int keys) {
    PtySession session(optionsFor(setting, {program}));
    if (!session.waitFor(ready, 10s)) return std::nullopt;
    session.waitForQuiet(100ms, 5s);
    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        const std::size_t before = session.output().size();
        const auto start = SteadyClock::now();
        session.send(Down);
        if (!session.waitForMore(before, 5s)) return std::nullopt;
        times.push_back(
            std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        session.waitForQuiet(20ms, 5s);
    }
    return median(times);
}

bool measureStartUp(const Setting& setting, int runs) {
    std::vector<Run> programRuns, bareRuns, bareCxxRuns;
    for (int i = 0; i < runs; ++i) {
        Run p, b, c;
        if (!runProgram(setting, p) || !runBare(setting, setting.bare, b) ||
            !runBare(setting, setting.bareCxx, c)) {
            std::fprintf(stderr, "%s: run %d failed\n", setting.term.c_str(), i + 1);
            return false;
        }
        programRuns.push_back(p);
        bareRuns.push_back(b);
        bareCxxRuns.push_back(c);
    }
    const Figures p = medians(programRuns), b = medians(bareRuns), c = medians(bareCxxRuns);
    std::printf("  start-up to the main menu and Exit, %d runs, medians:\n", runs);
    std::printf("    brevane          %7.2f ms %6ld KiB %6zu bytes\n", p.milliseconds, p.peakKiB,
                p.bytes);
    std::printf("    bare curses      %7.2f ms %6ld KiB %6zu bytes\n", b.milliseconds, b.peakKiB,
                b.bytes);
    std::printf("    bare + libstdc++ %7.2f ms %6ld KiB %6zu bytes\n", c.milliseconds, c.peakKiB,
                c.bytes);
    std::printf("    ratios: time %.2f (to bare), peak memory %.2f (to bare + libstdc++), "
                "bytes %.2f (to bare)\n",
                p.milliseconds / b.milliseconds, static_cast<double>(p.peakKiB) / c.peakKiB,
                static_cast<double>(p.bytes) / static_cast<double>(b.bytes));
    return true;
}

// The median time from a lone Esc typed in the file submenu to the main
// menu coming back: the escape delay, by design, and the answer.
std::optional<double> escLatency(const Setting& setting, int times) {
    PtySession session(optionsFor(setting, {setting.program}));
    if (!session.waitFor("Exit", 10s)) return std::nullopt;
    session.send(Down);
    session.send(Down);
    session.waitForQuiet(100ms, 5s);
    std::vector<double> spans;
    for (int i = 0; i < times; ++i) {
        session.send("\r");
        if (!session.waitFor("Recall saved", 5s, session.output().size())) return std::nullopt;
        session.waitForQuiet(50ms, 5s);
        const std::size_t before = session.output().size();
        const auto start = SteadyClock::now();
        session.send("\x1b");
        if (!session.waitForMore(before, 5s)) return std::nullopt;
        spans.push_back(
            std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        session.waitForQuiet(50ms, 5s);
    }
    return median(spans);
}

void measureLatency(const Setting& setting, int keys) {
    const auto program = keyLatency(setting, setting.program, "Exit", keys);
    const auto bare = keyLatency(setting, setting.bare, "[ Bare ]", keys);
    const auto esc = escLatency(setting, keys);
    if (!program || !bare || !esc) {
        std::printf("  key latency: the run failed\n");
        return;
    }
    std::printf("  key latency, Down to the screen, %d keys, medians: %.3f ms, bare curses "
                "%.3f ms, ratio %.2f; a lone Esc %.1f ms\n",
                keys, *program, *bare, *program / *bare, *esc);
}

PtySession::Options underCallgrind(const Setting& setting, const std::string& program,
                                   const fs::path& counts) {
    return optionsFor(setting, {Valgrind, "--tool=callgrind", "-q",
                                "--callgrind-out-file=" + counts.string(), program});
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
std::optional<long long> instructionsFor(const Setting& setting, int windows,
                                         std::size_t& bytesPerWindow) {
    const fs::path counts = setting.directory / ("callgrind." + std::to_string(windows));
    PtySession session(underCallgrind(setting, setting.program, counts));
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

std::optional<long long> bareInstructions(const Setting& setting, const std::string& bare) {
    const fs::path counts = setting.directory / "callgrind.bare";
    PtySession session(underCallgrind(setting, bare, counts));
    if (!session.waitFor("[ Bare ]", 60s)) return std::nullopt;
    session.send("\r");
    if (!session.waitForExit(60s)) return std::nullopt;
    return totalInstructions(counts);
}

// The bytes of the last of a few window steps (the file submenu opened by
// Enter and closed by Esc) of the program, and of curses painting the same
// two screens at two keys.
std::optional<std::size_t> stepBytes(const Setting& setting, bool curses) {
    PtySession session(optionsFor(setting, {curses ? setting.cursesStep : setting.program}));
    if (!session.waitFor("Exit", 10s)) return std::nullopt;
    session.waitForQuiet(100ms, 5s);
    if (!curses) {
        session.send(Down);
        session.send(Down);
        session.waitForQuiet(100ms, 5s);
    }
    std::size_t bytes = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t before = session.output().size();
        session.send(curses ? "x" : "\r");
        if (!session.waitFor("Recall saved", 5s, before)) return std::nullopt;
        session.waitForQuiet(100ms, 5s);
        session.send(curses ? "x" : "\x1b");
        session.waitForMore(session.output().size(), 5s);
        session.waitForQuiet(100ms, 5s);
        bytes = session.output().size() - before;
    }
    if (curses) {
        session.send("\r");
        session.waitForExit(5s);
    }
    return bytes;
}

void measureStepBytes(const Setting& setting) {
    const auto program = stepBytes(setting, false);
    const auto curses = stepBytes(setting, true);
    if (!program || !curses) {
        std::printf("  window step bytes: the run failed\n");
        return;
    }
    std::printf("  window step bytes (file submenu open, Esc): brevane %zu, curses painting "
                "the same screens %zu, ratio %.2f\n",
                *program, *curses, static_cast<double>(*program) / static_cast<double>(*curses));
}

// Instructions do not depend on how busy the machine is, as wall time does.
void measureInstructions(const Setting& setting) {
    if (::access(Valgrind, X_OK) != 0) {
        std::printf("  instructions: not measured, valgrind is not installed\n");
        return;
    }
    constexpr int Windows = 10;
    std::size_t bytes = 0, unused = 0;
    const auto none = instructionsFor(setting, 0, unused);
    const auto some = instructionsFor(setting, Windows, bytes);
    const auto reference = bareInstructions(setting, setting.bare);
    // The program links the shared C++ library, whose loading the bare C
    // program does not pay for.
    const auto referenceCxx = bareInstructions(setting, setting.bareCxx);
    if (!none || !some || !reference || !referenceCxx) {
        std::printf("  instructions: the run under callgrind failed\n");
        return;
    }
    const auto millions = [](long long count) { return static_cast<double>(count) / 1e6; };
    std::printf("  instructions, callgrind: start-up to the main menu and Exit %.2f M, bare "
                "curses %.2f M, bare + libstdc++ %.2f M, ratio %.2f (to bare + libstdc++)\n"
                "  window step (file submenu open, Esc): %.3f M instructions, %zu bytes\n",
                millions(*none), millions(*reference), millions(*referenceCxx),
                static_cast<double>(*none) / static_cast<double>(*referenceCxx),
                millions(*some - *none) / Windows, bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s brevane bare bare-with-libstdc++ [runs [TERM...]]\n",
                     argv[0]);
        return 2;
    }
    Setting setting{fs::absolute(argv[1]),
                    fs::absolute(argv[2]),
                    fs::absolute(argv[3]),
                    fs::absolute(fs::path(argv[0]).parent_path() / "brevane_curses_window_step"),
                    fs::temp_directory_path() /
                        ("brevane-terminal-bench-" + std::to_string(::getpid())),
                    ""};
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 21;
    const std::vector<std::string> types =
        argc > 5 ? std::vector<std::string>(argv + 5, argv + argc) : StandardTypes;
    fs::create_directories(setting.directory);
    std::ofstream(setting.directory / "MARSGRAM.DAT", std::ios::binary) << Configuration;
    int status = 0;
    for (const std::string& term : types) {
        setting.term = term;
        std::printf("TERM=%s, pty 80 x 25:\n", term.c_str());
        if (!measureStartUp(setting, runs)) {
            status = 1;
            continue;
        }
        measureLatency(setting, runs);
        measureStepBytes(setting);
        measureInstructions(setting);
        std::fflush(stdout);
    }
    fs::remove_all(setting.directory);
    return status;
}
