// The traffic file search on a large file: generates a seeded traffic file
// of radio messages (about 300 MB unless given) in a temporary directory,
// puts one message with its own number and date-time group near its end,
// and times finding it by number and by date-time group against
// grep -m1 '^DE <number>' on the same file, page cache warm, in the same
// run. Prints the times, the ratios and the peak resident size; no targets.
//
//   brevane_traffic_bench [megabytes] [runs]
//
// Two modes of one step each, for timing the whole process from outside:
//   brevane_traffic_bench --generate FILE [megabytes]   writes the file only
//   brevane_traffic_bench --search FILE KEY             one search, exit 0 when found
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "grep_run.h"
#include "traffic/traffic_file.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using brevane::bench::secondsSince;
using brevane::bench::warmPageCache;

const std::string TargetNumber = "ZZZZ777";
const std::string TargetDtg = "311159Z DEC 99";

const char* const Months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const Senders[] = {"SGT JOHN Q DOE CAMP LEJEUNE NC", "PFC MARY ROE MCAS MIRAMAR CA",
                               "PVT AL SMITH SAN DIEGO CA", "LCPL JO BLOGGS FORT BRAGG NC"};
const char* const Words[] = {"HELLO", "MOM", "ALL",  "IS",   "WELL", "HERE",    "LOVE",
                             "TO",    "THE", "KIDS", "SEND", "MORE", "COOKIES", "SOON"};

unsigned pick(std::mt19937& random, unsigned count) {
    return static_cast<unsigned>(random() % count);
}

// One message in the layout of a traffic file, CR LF line ends.
std::string message(std::mt19937& random, const std::string& number, const std::string& dtg) {
    std::string m = "ZCZC\r\nDE " + number + "\r\nR " + dtg + "\r\nFM ";
    m += Senders[pick(random, 4)];
    m += "/NNN0MSD\r\nTO MRS JANE DOE\r\n" + std::to_string(pick(random, 9000) + 100) +
         " ELM ST\r\nSPRINGFIELD IL 62701\r\n217-555-1234\r\nBT\r\nUNCLAS\r\n";
    for (int line = 0, lines = 2 + static_cast<int>(pick(random, 5)); line < lines; ++line) {
        std::string text;
        while (text.size() < 60)
            text += std::string(Words[pick(random, 14)]) + " ";
        m += text + "\r\n";
    }
    return m + "BT\r\nNNNN\r\n";
}

std::string ordinaryDtg(std::mt19937& random) {
    char dtg[32];
    std::snprintf(dtg, sizeof dtg, "%02u%02u%02uZ %s %02u", 1 + pick(random, 28), pick(random, 24),
                  pick(random, 60), Months[pick(random, 12)], pick(random, 30));
    return dtg;
}

// The file in pieces of a few megabytes, so the generator's memory stays small.
void generate(const fs::path& file, std::uintmax_t bytes) {
    std::mt19937 random(20261222);
    std::ofstream out(file, std::ios::binary);
    std::string piece;
    std::uintmax_t written = 0;
    bool targetWritten = false;
    unsigned serial = 0;
    while (written + piece.size() < bytes) {
        if (!targetWritten && written + piece.size() > bytes - bytes / 100) {
            piece += message(random, TargetNumber, TargetDtg);
            targetWritten = true;
        }
        char number[16];
        std::snprintf(number, sizeof number, "NNN%u%03u", pick(random, 10), ++serial % 1000);
        piece += message(random, number, ordinaryDtg(random));
        if (piece.size() > (4u << 20)) {
            out << piece;
            written += piece.size();
            piece.clear();
        }
    }
    out << piece;
}

// One search as the file run makes it: open, find the line, close.
double timeSearch(const fs::path& file, const std::string& key, bool& found) {
    const auto start = Clock::now();
    brevane::TrafficFile traffic;
    std::string line;
    found = traffic.open(file) == 0 && traffic.stream().findLine(key, false, line);
    traffic.close();
    return secondsSince(start);
}

double timeGrep(const fs::path& file, bool& found) {
    return brevane::bench::timeGrep({"-m1", "^DE " + TargetNumber, file.string()}, "/dev/null",
                                    found);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--generate" && argc > 2) {
        generate(argv[2], (argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 300) << 20);
        std::printf("number %s, date-time group %s\n", TargetNumber.c_str(), TargetDtg.c_str());
        return 0;
    }
    if (mode == "--search" && argc > 3) {
        bool found = false;
        timeSearch(argv[2], argv[3], found);
        return found ? 0 : 1;
    }
    const std::uintmax_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 300;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/brevane-traffic.XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path directory = pattern;
    const fs::path file = directory / "TRAFFIC.TXT";
    generate(file, megabytes << 20);
    warmPageCache(file);

    std::vector<double> byNumber, byDtg, grep;
    bool allFound = true;
    for (int run = 0; run < runs; ++run) {
        bool found = false;
        grep.push_back(timeGrep(file, found));
        allFound = allFound && found;
        byNumber.push_back(timeSearch(file, "DE " + TargetNumber, found));
        allFound = allFound && found;
        byDtg.push_back(timeSearch(file, "R " + TargetDtg, found));
        allFound = allFound && found;
    }
    const double g = median(grep), n = median(byNumber), d = median(byDtg);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("traffic file       %ju MB, target at %.0f%% of it\n",
                static_cast<std::uintmax_t>(fs::file_size(file) >> 20), 99.0);
    std::printf("grep -m1 '^DE %s'  %8.1f ms (median of %d)\n", TargetNumber.c_str(), g * 1e3,
                runs);
    std::printf("search by number   %8.1f ms  ratio %.2f\n", n * 1e3, n / g);
    std::printf("search by DTG      %8.1f ms  ratio %.2f\n", d * 1e3, d / g);
    std::printf("peak resident size %8ld KiB\n", usage.ru_maxrss);
    if (!allFound) std::printf("WARNING: a search did not find the target message\n");
    std::error_code ignored;
    fs::remove_all(directory, ignored);
    return allFound ? 0 : 1;
}
