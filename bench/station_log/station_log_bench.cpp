// The duplicate check of a traffic message against a station log of many
// lines (100,000 unless another count is given): the first look, which
// reads the log and builds the index once a run, then the check itself
// as the message information screen makes it, the index brought up to
// date with the file each time. Prints the times and the peak memory.
//   brevane_station_log_bench [lines [checks]]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/headless/headless_platform.h"
#include "saved/station_log.h"
#include "screen/ui.h"

namespace {
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

brevane::TrafficOrigin originOf(long n) {
    char number[16], dtg[32];
    std::snprintf(number, sizeof number, "AB%05ld", n % 100000);
    std::snprintf(dtg, sizeof dtg, "%02ld%04ldZ DEC 26", 1 + n % 28, n % 2400);
    return {number, dtg};
}

// A log as a busy station's: every line a whole MARSgram of ten text lines.
void writeLog(const std::filesystem::path& file, long lines, brevane::StationLog& log) {
    brevane::Marsgram m;
    m.sender = "SGT JOHN Q DOE";
    m.placeOfOrigin = "FORT BRAGG NC";
    m.addresseeName = "MR. & MRS. JOHN DOE";
    m.addressLine1 = "12 ELM ST";
    m.city = "SPRINGFIELD";
    m.zip = "62701";
    for (int k = 1; k <= brevane::TextLineCount; ++k)
        m.line(k) = "HELLO MOM ALL IS WELL HERE AT THE BASE AND THE FOOD IS GOOD LOVE JOHN";
    std::ofstream out(file, std::ios::binary);
    for (long n = 0; n < lines; ++n) {
        m.origin = originOf(n);
        m.dateTimeGroup = m.origin.dtg;
        out << brevane::logEntryLine(log.entryFor(brevane::LogAction::PrintedForm, m, "LPT1.PRN"))
            << "\r\n";
    }
}
} // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 100000;
    const long checks = argc > 2 ? std::atol(argv[2]) : 1000;
    char pattern[] = "/tmp/brevane_log_bench_XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    const std::filesystem::path directory = pattern;

    brevane::HeadlessPlatform platform;
    brevane::Platform p = platform.platform();
    brevane::SharedState state;
    brevane::Configuration config;
    config.torTimeZone = "PST";
    brevane::Ui ui(p, state, config);
    brevane::StationLog log(directory, config, platform, ui.messages);
    writeLog(directory / "MARSGRAM.LOG", lines, log);
    const auto bytes = std::filesystem::file_size(directory / "MARSGRAM.LOG");

    Clock::time_point start = Clock::now();
    const std::size_t indexed = log.index().offsets().size();
    const double build = millisecondsSince(start);

    long found = 0;
    start = Clock::now();
    for (long n = 0; n < checks; ++n)
        found += handledBeforeText(log.index(), originOf(n * 7919 % (2 * lines))).empty() ? 0 : 1;
    const double perCheck = millisecondsSince(start) / static_cast<double>(checks);

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("log: %ld lines, %.1f MB, %zu indexed\n", lines, static_cast<double>(bytes) / 1e6,
                indexed);
    std::printf("first look (read and index): %.1f ms\n", build);
    std::printf("duplicate check: %.4f ms each (%ld checks, %ld found)\n", perCheck, checks, found);
    std::printf("peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::filesystem::remove_all(directory);
    return 0;
}
