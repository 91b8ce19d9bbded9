// A print-file run through the sheet feeder, printed to a file: print
// files of 10, 1,000 and 10,000 records (or the counts given) are printed
// on the form, address sides, text sides and file copies, each by a
// process of its own, with the real printer port writing to a file in a
// temporary directory. Prints the time per record of the printing (from
// the first byte to the end of the job) and the peak resident size of the
// process; no targets.
//
// With BREVANE_PRINTER set, the pages go where it says instead (for
// example "pdf:|cat > /dev/null"), and for a printer command the time of
// a page is set against the command run alone as often, on a page of PDF.
//
//   brevane_print_file_bench [runs] [records...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "destinations/device_printer_port.h"
#include "destinations/printer_setting.h"
#include "platform/headless/headless_platform.h"
#include "saved/saved_record.h"
#include "shell/program.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* StandardConfiguration = BREVANE_STANDARD_CONFIGURATION;
// The sample definition of a common 9-pin printer, so every code of a
// page goes out.
constexpr const char* SamplePrinter = BREVANE_SAMPLE_PRINTER;

// From the main menu: the special print menu, the form through the sheet
// feeder, paper set up, text side next, file copies, keep the print file.
constexpr const char* Keys = "<Down><Down><Enter><Down><Enter><Down><Enter>"
                             "<Enter><Enter><Up><Enter><Down><Enter>";

// The sheet feeder redraws once or twice a record of a pass; this leaves
// room and still stops a run that spins.
constexpr int ShowsPerRecord = 10;

const char* const Senders[] = {"SGT JOHN Q DOE", "PFC MARY ROE", "PVT AL SMITH", "LCPL JO BLOGGS"};
const char* const Words[] = {"HELLO", "MOM", "ALL",  "IS",   "WELL", "HERE",    "LOVE",
                             "TO",    "THE", "KIDS", "SEND", "MORE", "COOKIES", "SOON"};

// A print file of that many records of several sizes, written a record
// at a time.
void writePrintFile(const fs::path& file, int records) {
    std::ofstream out(file, std::ios::binary);
    brevane::Marsgram m;
    m.dateTimeGroup = "221430Z DEC 26";
    m.timeOfReceipt = "1430 22 DEC 26 PST";
    m.placeOfOrigin = "FORT LEONARD WOOD";
    m.placeOfOrigin2 = "MISSOURI";
    m.stationOfOrigin = "NNN0ABC BOSTON";
    m.addresseeName = "MARY DOE";
    m.addressLine1 = "12 ELM ST";
    m.city = "SPRINGFIELD MA";
    m.zip = "12345-6789";
    m.phone = "(619) 555-1234";
    for (int r = 0; r < records; ++r) {
        m.sender = Senders[r % 4];
        m.clearText();
        for (int n = 1; n <= 3 + r % 8; ++n) {
            std::string text;
            for (int w = r + n; text.size() < 60; w += 5)
                text += std::string(Words[w % 14]) + " ";
            m.line(n) = text;
        }
        out << brevane::savedRecordLine(m) << "\r\n";
    }
}

// Hands the bytes to the real port and notes when printing began and ended.
class TimedPort : public brevane::PrinterPort {
  public:
    explicit TimedPort(brevane::PrinterPort& port) : port_(port) {}
    bool send(const std::string& bytes) override {
        if (!started_) first_ = Clock::now();
        started_ = true;
        return port_.send(bytes);
    }
    bool endPage() override {
        ++pages_;
        return port_.endPage();
    }
    bool endJob() override {
        const bool done = port_.endJob();
        last_ = Clock::now();
        return done;
    }
    std::string destination() const override { return port_.destination(); }
    brevane::PrinterInput input() const override { return port_.input(); }
    brevane::PaperSize paperSize() const override { return port_.paperSize(); }
    double seconds() const { return std::chrono::duration<double>(last_ - first_).count(); }
    int pages() const { return pages_; }

  private:
    int pages_ = 0;
    brevane::PrinterPort& port_;
    bool started_ = false;
    Clock::time_point first_;
    Clock::time_point last_;
};

struct Figures {
    double secondsPerRecord = 0;
    double secondsPerPage = 0;
    double bytesPerRecord = 0;
    long peakKilobytes = 0;
};

// In the child: prints the print file and writes the time and the bytes
// printed to the pipe. Exit status 0 when the whole job printed.
int printOnce(int records, int report) {
    const fs::path directory =
        fs::temp_directory_path() / ("brevane-print-bench-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    fs::copy_file(StandardConfiguration, directory / "MARSGRAM.DAT");
    fs::copy_file(SamplePrinter, directory / "DEFPRNTR.PTR", fs::copy_options::overwrite_existing);
    writePrintFile(directory / "MARSGRAM.LIS", records);
    const fs::path printed = directory / "PRINTED.PRN";
    int status = 1;
    {
        brevane::HeadlessPlatform headless;
        // The sheet feeder shows each record as it prints it, with no key
        // between: a long print file redraws more often than any test does.
        brevane::HeadlessPlatform::SpinLimits limits;
        limits.shows = std::max(limits.shows, ShowsPerRecord * records);
        headless.setSpinLimits(limits);
        const char* setting = std::getenv("BREVANE_PRINTER");
        const std::unique_ptr<brevane::PrinterPort> device =
            setting != nullptr ? brevane::openPrinterPort(setting, brevane::PaperSize::Letter)
                               : std::make_unique<brevane::DevicePrinterPort>(printed.string());
        TimedPort port(*device);
        brevane::Platform platform = headless.platform();
        brevane::Platform printing{platform.display, platform.keyboard, platform.clock,
                                   platform.speaker, port};
        headless.type(Keys);
        brevane::Program program(printing, directory);
        try {
            program.run();
        } catch (const brevane::ScriptEnded&) {
            status = headless.keysLeft() == 0 ? 0 : 1;
        }
        std::error_code noFile;
        const auto bytes = fs::file_size(printed, noFile);
        const double figures[] = {port.seconds(), noFile ? 0.0 : static_cast<double>(bytes),
                                  static_cast<double>(port.pages())};
        if (::write(report, figures, sizeof figures) != sizeof figures) status = 1;
    }
    fs::remove_all(directory);
    return status;
}

bool measure(int records, Figures& figures) {
    int ends[2];
    if (::pipe(ends) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::_Exit(printOnce(records, ends[1]));
    }
    ::close(ends[1]);
    double got[3] = {0, 0, 0};
    const bool read = ::read(ends[0], got, sizeof got) == sizeof got;
    ::close(ends[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !read || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return false;
    figures = {got[0] / records, got[0] / std::max(got[2], 1.0), got[1] / records, usage.ru_maxrss};
    return true;
}

// The printer command of the setting, or empty for a file or device.
std::string printerCommand(const char* setting) {
    if (setting == nullptr) return {};
    std::string_view rest = setting;
    if (rest.starts_with("pdf:")) rest.remove_prefix(4);
    return rest.starts_with("|") ? std::string(rest.substr(1)) : std::string();
}

// The command run alone, once for each of that many pages, as a shell of
// its own with the page on its input, each waited for to its end: what a
// page cannot cost less than.
double commandAlonePerPage(const std::string& command, int pages) {
    const std::string page(4096, 'x');
    const auto start = Clock::now();
    for (int n = 0; n < pages; ++n) {
        int ends[2];
        if (::pipe(ends) != 0) return 0;
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(ends[0], STDIN_FILENO);
            ::close(ends[0]);
            ::close(ends[1]);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(ends[0]);
        const bool written =
            ::write(ends[1], page.data(), page.size()) == static_cast<ssize_t>(page.size());
        ::close(ends[1]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!written) return 0;
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / pages;
}

template <class Member> double median(std::vector<Figures> runs, Member member) {
    std::sort(runs.begin(), runs.end(),
              [member](const Figures& a, const Figures& b) { return a.*member < b.*member; });
    return static_cast<double>(runs[runs.size() / 2].*member);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty()) sizes = {10, 1000, 10000};

    std::printf("print file on the form through the sheet feeder, to a file; median of %d runs\n",
                runs);
    const char* setting = std::getenv("BREVANE_PRINTER");
    if (setting != nullptr) std::printf("BREVANE_PRINTER=%s\n", setting);
    std::printf("  %8s  %14s  %12s  %12s  %14s\n", "records", "time/record", "time/page",
                "peak RSS", "bytes/record");
    std::vector<double> times;
    std::vector<double> peaks;
    std::vector<double> pageTimes;
    for (int records : sizes) {
        std::vector<Figures> each;
        for (int run = 0; run < runs; ++run) {
            Figures figures;
            if (!measure(records, figures)) {
                std::fprintf(stderr, "printing %d records failed\n", records);
                return 1;
            }
            each.push_back(figures);
        }
        times.push_back(median(each, &Figures::secondsPerRecord));
        peaks.push_back(median(each, &Figures::peakKilobytes));
        pageTimes.push_back(median(each, &Figures::secondsPerPage));
        std::printf("  %8d  %11.1f us  %9.1f us  %9.0f kB  %14.0f\n", records, times.back() * 1e6,
                    pageTimes.back() * 1e6, peaks.back(), median(each, &Figures::bytesPerRecord));
    }
    std::printf("  largest against smallest: peak RSS %.3f, time per record %.3f\n",
                peaks.back() / peaks.front(), times.back() / times.front());
    if (const std::string command = printerCommand(setting); !command.empty()) {
        const double alone = commandAlonePerPage(command, 300);
        std::printf("  the command alone: %.1f us a page; a page against it: %.3f\n", alone * 1e6,
                    pageTimes.back() / alone);
    }
    return 0;
}
