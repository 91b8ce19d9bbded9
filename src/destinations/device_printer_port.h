#pragma once
#include <chrono>
#include <string>
#include <sys/types.h>

#include "command_groups.h"
#include "platform/interfaces.h"

namespace brevane {

// The printer channel on this machine. The setting (the environment
// variable BREVANE_PRINTER) names the destination:
//   empty               the bytes are appended to LPT1.PRN in the current directory
//   a path              a file or device, appended to
//   "|command"          each print job is piped to the command, run by /bin/sh
// A printer command that ends before taking the whole job then makes the
// write fail, instead of ending the program with SIGPIPE. A program that
// runs printer commands calls it once, at its start.
void ignoreBrokenPipes();

// The destination is opened at the first bytes of a job and closed at its
// end; a command is run once for every page, so that lp prints each page
// while the program waits for the operator. One that cannot be opened or written makes send return
// false for the rest of the job, so the program can warn the operator. A command's job has failed,
// too, when the command exits with a failure status or writes anything to its error output (lp does
// so for an unknown queue). Nothing waits for ever: a destination that takes no bytes for the time
// limit, or a command still running that long after its job, fails the
// job (the command is then stopped). A failed job keeps its reason for the
// operator. A command still running when the program ends, or anything
// any command left running, is ended with the program.
class DevicePrinterPort final : public PrinterPort {
  public:
    // How long a destination may take no bytes, and a command may run on
    // after its job, before the job fails.
    static constexpr std::chrono::milliseconds DefaultTimeLimit{15000};

    explicit DevicePrinterPort(std::string setting,
                               std::chrono::milliseconds timeLimit = DefaultTimeLimit);
    ~DevicePrinterPort() override;
    DevicePrinterPort(const DevicePrinterPort&) = delete;
    DevicePrinterPort& operator=(const DevicePrinterPort&) = delete;

    bool send(const std::string& bytes) override;
    bool endPage() override;
    void sendIgnoringFaults(const std::string& bytes) override;
    bool endJob() override;
    std::string destination() const override;
    std::string faultReason() const override { return lastReason_; }

  private:
    bool open();
    bool openCommand(const std::string& command);
    bool commandSucceeded();
    bool closeOutput();
    bool finishJob();
    // Marks the job failed; the first reason given is the one kept.
    void fail(const std::string& reason);

    std::string setting_;
    std::chrono::milliseconds timeLimit_;
    int output_ = -1;
    pid_t command_ = -1;
    int commandErrors_ = -1; // the command's error output, kept in memory
    CommandGroups groups_;   // of every command started, while any of it runs
    bool failed_ = false;
    std::string reason_;     // why the job now running failed
    std::string lastReason_; // why the job that ended last failed
};

} // namespace brevane
