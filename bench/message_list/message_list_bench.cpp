// The list of a traffic file's messages on large files: generates a seeded
// traffic file of 1,000,000 messages in 300 MB (one in a hundred sent
// again) and one of 10 MB in a temporary directory, and times, page cache
// warm and in the same run, the list as the search menu shows it (the file
// opened and read whole, the rows of the first screen read again) against
// grep -c '^DE ' on the same file, and the rows of the last screen (End).
// The memory the list takes is measured in a child process of its own.
// Prints the times, the ratio, the bytes a message and the targets.
//
//   brevane_message_list_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "grep_run.h"
#include "traffic/message_list.h"
#include "traffic/traffic_file.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using brevane::bench::secondsSince;
using brevane::bench::warmPageCache;

constexpr std::size_t ScreenRows = 20;
constexpr std::size_t MessageBytes = 315; // 300 MB for a million
const char* const Months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const Words[] = {"HELLO", "MOM", "ALL",  "IS",   "WELL", "HERE",    "LOVE",
                             "TO",    "THE", "KIDS", "SEND", "MORE", "COOKIES", "SOON"};

unsigned pick(std::mt19937& random, unsigned count) {
    return static_cast<unsigned>(random() % count);
}

// One message of about MessageBytes in the layout of a traffic file.
std::string message(std::mt19937& random, unsigned serial, unsigned dtgSeed) {
    char head[256];
    std::snprintf(head, sizeof head,
                  "ZCZC\r\nDE NNN%u%03u\r\nR %02u%02u%02uZ %s %02u\r\n"
                  "FM SGT JOHN Q DOE CAMP LEJEUNE NC/NNN0MSD\r\nTO MRS JANE DOE\r\n"
                  "%u ELM ST\r\nSPRINGFIELD IL 62701\r\n217-555-1234\r\nUNCLAS\r\n",
                  serial / 1000 % 10, serial % 1000, 1 + dtgSeed % 28, dtgSeed / 28 % 24,
                  dtgSeed / 672 % 60, Months[dtgSeed / 40320 % 12], dtgSeed / 483840 % 30,
                  100 + pick(random, 9000));
    std::string m = head;
    const std::string end = "BT\r\nNNNN\r\n";
    std::string text;
    while (m.size() + text.size() + end.size() + 2 < MessageBytes) {
        const std::string word = std::string(Words[pick(random, 14)]) + " ";
        if (text.size() % 72 + word.size() > 70) text += "\r\n";
        text += word;
    }
    text.resize(MessageBytes - m.size() - end.size() - 2, 'X');
    return m + text + "\r\n" + end;
}

// The file in pieces of a few megabytes, so the generator's memory stays small.
void generate(const fs::path& file, std::size_t messages) {
    std::mt19937 random(20270102);
    std::ofstream out(file, std::ios::binary);
    std::string piece;
    for (unsigned n = 0; n < messages; ++n) {
        // One in a hundred is a message sent again.
        const unsigned serial = pick(random, 100) == 0 && n > 10 ? n - 1 - pick(random, 10) : n;
        piece += message(random, serial, serial * 2654435761U % 14515200U);
        if (piece.size() > (4U << 20)) {
            out << piece;
            piece.clear();
        }
    }
    out << piece;
}

std::size_t rowsRead = 0; // kept, so the rows are not optimised away

void readRows(brevane::TrafficFile& traffic, const brevane::MessageList& list, std::size_t first) {
    for (std::size_t i = first; i < std::min(list.size(), first + ScreenRows); ++i)
        rowsRead += brevane::rowAt(traffic, list[i]).addressee.size();
}

struct Timing {
    double onScreen = 0; // open, read the list, rows of the first screen
    double toEnd = 0;    // the rows of the last screen
    std::size_t messages = 0;
    std::size_t repeats = 0;
};

Timing timeList(const fs::path& file) {
    Timing t;
    const auto start = Clock::now();
    brevane::TrafficFile traffic;
    if (traffic.open(file) != 0) return t;
    const brevane::MessageList list(traffic.stream());
    readRows(traffic, list, 0);
    t.onScreen = secondsSince(start);
    const auto end = Clock::now();
    readRows(traffic, list, list.size() > ScreenRows ? list.size() - ScreenRows : 0);
    t.toEnd = secondsSince(end);
    t.messages = list.size();
    for (std::size_t i = 0; i < list.size(); ++i)
        t.repeats += list[i].repeat ? 1 : 0;
    return t;
}

double timeGrep(const fs::path& file, const fs::path& count) {
    bool found = false;
    return brevane::bench::timeGrep({"-c", "^DE ", file.string()}, count, found);
}

// The growth of the peak resident size while the list is read and shown,
// in a child of its own so nothing of the generator counts.
double bytesPerMessage(const fs::path& file, std::size_t messages) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        struct rusage before {
        }, after{};
        getrusage(RUSAGE_SELF, &before);
        timeList(file);
        getrusage(RUSAGE_SELF, &after);
        const long grown = after.ru_maxrss - before.ru_maxrss;
        (void)!write(pipeEnds[1], &grown, sizeof grown);
        _exit(0);
    }
    long grownKiB = -1;
    (void)!read(pipeEnds[0], &grownKiB, sizeof grownKiB);
    waitpid(pid, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return static_cast<double>(grownKiB) * 1024.0 / static_cast<double>(messages);
}

template <class Get> double median(const std::vector<Timing>& runs, Get get) {
    std::vector<double> values;
    for (const Timing& t : runs)
        values.push_back(get(t));
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/brevane-list.XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path directory = pattern;
    const fs::path large = directory / "LARGE.TXT";
    const fs::path small = directory / "SMALL.TXT";
    generate(large, 1000000);
    generate(small, (10U << 20) / MessageBytes + 1);
    warmPageCache(large);
    warmPageCache(small);

    std::vector<Timing> largeRuns, smallRuns;
    std::vector<double> grep;
    for (int run = 0; run < runs; ++run) {
        grep.push_back(timeGrep(large, directory / "count"));
        largeRuns.push_back(timeList(large));
        smallRuns.push_back(timeList(small));
    }
    const double g = median(grep);
    const double onScreen = median(largeRuns, [](const Timing& t) { return t.onScreen; });
    const double toEnd = median(largeRuns, [](const Timing& t) { return t.toEnd; });
    const double smallOnScreen = median(smallRuns, [](const Timing& t) { return t.onScreen; });
    const double perMessage = bytesPerMessage(large, largeRuns.front().messages);
    std::printf("traffic file       %ju MB, %zu messages, %zu of them sent again\n",
                static_cast<std::uintmax_t>(fs::file_size(large) >> 20), largeRuns.front().messages,
                largeRuns.front().repeats);
    std::printf("grep -c '^DE '     %8.1f ms (median of %d)\n", g * 1e3, runs);
    std::printf("list on screen     %8.1f ms  ratio %.2f (target 1.5 or less)\n", onScreen * 1e3,
                onScreen / g);
    std::printf("End: last screen   %8.3f ms\n", toEnd * 1e3);
    std::printf("memory of the list %8.1f bytes a message (target 64 or less)\n", perMessage);
    std::printf("%ju MB file        %8.1f ms for %zu messages (target under 100 ms)\n",
                static_cast<std::uintmax_t>(fs::file_size(small) >> 20), smallOnScreen * 1e3,
                smallRuns.front().messages);
    std::error_code ignored;
    fs::remove_all(directory, ignored);
    return rowsRead > 0 ? 0 : 1;
}
