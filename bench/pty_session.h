#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace brevane {

// A program run on a pseudo-terminal of its own, as a person's terminal
// would run it: bytes typed go in, everything the program writes is kept.
// Used by the benchmarks and by the tests of the real terminal program.
class PtySession {
  public:
    struct Options {
        std::vector<std::string> arguments; // the program first
        std::filesystem::path directory = ".";
        // Variables to set, and to unset where the value is empty.
        std::vector<std::pair<std::string, std::optional<std::string>>> environment;
        int rows = 24;
        int columns = 80;
        bool ignoreHangUp = false; // as nohup starts a program
    };

    explicit PtySession(const Options& options);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    void send(std::string_view bytes);
    // Reads what the program writes until the text has appeared (after the
    // given offset in the output) or the time is up.
    bool waitFor(std::string_view text, std::chrono::milliseconds timeout, std::size_t from = 0);
    // Reads until the program has written more than the given count of
    // bytes, or the time is up.
    bool waitForMore(std::size_t than, std::chrono::milliseconds timeout);
    // Reads until the program has written nothing for the quiet span.
    void waitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
    // Gives the terminal a new size, as resizing its window does.
    void resize(int rows, int columns);
    // Closes the terminal under the program, as closing its window does.
    void closeTerminal();
    // Waits for the program to end; its wait status, or nothing when it
    // is still running when the time is up.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

    const std::string& output() const { return output_; }
    // The program's peak resident memory, once it has ended.
    long peakKiB() const { return peakKiB_; }

  private:
    // Reads what comes within the wait: the count of bytes, 0 when none
    // came, -1 once the terminal gives no more.
    long readSome(int waitMs);
    // Takes the ended program's status and peak memory.
    void reap();

    pid_t child_ = -1;
    int master_ = -1;
    // Readable once the program has ended (a pidfd), so its end is waited
    // for without polling.
    int exitNotice_ = -1;
    bool terminalOpen_ = true;
    bool ended_ = false;
    int status_ = 0;
    std::string output_;
    long peakKiB_ = 0;
};

} // namespace brevane
