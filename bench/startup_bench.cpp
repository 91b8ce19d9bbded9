// Start-up time of the program on the headless platform: from constructing
// the Program to the first screen shown at a wait for a key (the main
// menu, after the title, whose pause takes no time here). Prints figures;
// no targets.
//
//   brevane_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/program.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The standard MARSGRAM.DAT that the tests start from.
constexpr const char* StandardConfiguration = BREVANE_STANDARD_CONFIGURATION;

// One start-up; returns microseconds, or a negative value when the program
// never waited for a key.
double timeOneStartUp(const fs::path& directory) {
    brevane::HeadlessPlatform platform;
    const auto start = Clock::now();
    brevane::Program program(platform.platform(), directory);
    try {
        program.run(); // the empty key script ends the run at the first wait
    } catch (const brevane::ScriptEnded&) {
    }
    const auto end = Clock::now();
    if (platform.screensAtKeyWaits().empty()) return -1;
    return std::chrono::duration<double, std::micro>(end - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const fs::path directory =
        fs::temp_directory_path() / ("brevane-bench-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    fs::copy_file(StandardConfiguration, directory / "MARSGRAM.DAT",
                  fs::copy_options::overwrite_existing);

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double micros = timeOneStartUp(directory);
        if (micros < 0) {
            std::fprintf(stderr, "the program did not reach a key wait\n");
            fs::remove_all(directory);
            return 1;
        }
        times.push_back(micros);
    }
    fs::remove_all(directory);

    std::sort(times.begin(), times.end());
    std::printf("start-up to the first screen at a key wait (headless), %d runs:\n", runs);
    std::printf("  median %.1f us   min %.1f us   90th %.1f us   max %.1f us\n",
                times[times.size() / 2], times.front(), times[times.size() * 9 / 10], times.back());
    return 0;
}
