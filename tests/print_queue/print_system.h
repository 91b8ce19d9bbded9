#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/temp_directory.h"

namespace brevane::testing {

// A print system of the test's own: the system's cupsd, run in the
// foreground from a temporary directory with its own configuration, spool,
// cache, state and logs, listening on a free port of the loopback address
// only. The machine's own print system, if any, is never touched: the
// clients of this process (lpadmin, lp, and the printer commands of the
// program) are pointed at this one through CUPS_SERVER. Stopped, with
// everything it started, when the object goes.
class PrintSystem {
  public:
    PrintSystem() = default;
    ~PrintSystem();
    PrintSystem(const PrintSystem&) = delete;
    PrintSystem& operator=(const PrintSystem&) = delete;

    // Starts cupsd and waits until it answers. Returns why it could not
    // be started, or nothing when it runs.
    std::string start();
    // Adds an enabled queue that sends its jobs unchanged to the device
    // (socket://host:port). Returns why that failed, or nothing.
    std::string addQueue(const std::string& name, const std::string& device);
    // Adds an enabled driverless queue for the IPP printer at the address,
    // set up from what the printer says it takes, as a station's office
    // printer is; waits until the print system has done so.
    std::string addDriverlessQueue(const std::string& name, const std::string& uri);
    // Runs one of the print system's programs (by its full path, as
    // /usr/sbin is not on every user's PATH) against this print system;
    // what it printed, and its exit status in status.
    std::string run(const std::vector<std::string>& arguments, int& status) const;
    // "127.0.0.1:port"
    const std::string& server() const { return server_; }

  private:
    std::string startOn(int port);
    std::string writeConfiguration(int port) const;
    // The last lines of cupsd's logs, to say why it stopped.
    std::string logTail() const;
    void stop();

    TempDirectory directory_;
    std::string server_;
    pid_t cupsd_ = -1;
};

} // namespace brevane::testing
