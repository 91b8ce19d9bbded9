#pragma once
#include <chrono>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/temp_directory.h"

namespace brevane::testing {

// A driverless office printer that takes only PDF, as the print system's
// own emulator (ippeveprinter) plays it, on a free port of the loopback
// address. It keeps every document it prints, with the job's attributes
// as it received them. Stopped when the object goes.
class EmulatedPrinter {
  public:
    EmulatedPrinter() = default;
    ~EmulatedPrinter();
    EmulatedPrinter(const EmulatedPrinter&) = delete;
    EmulatedPrinter& operator=(const EmulatedPrinter&) = delete;

    // Starts the printer and waits until it answers; why it could not, or
    // nothing when it runs.
    std::string start();
    // Its address for the print system: ipp://localhost:port/ipp/print.
    const std::string& uri() const { return uri_; }

    struct Printed {
        std::string document;
        // The job's attributes, as IPP names them ("media", "job-name").
        std::map<std::string, std::string> attributes;
    };
    // The documents printed so far, in their order, once there are that
    // many or the time is up.
    std::vector<Printed> waitForDocuments(std::size_t count, std::chrono::milliseconds limit) const;

  private:
    std::vector<Printed> printed() const;
    bool startOn(int port);

    TempDirectory directory_;
    std::string uri_;
    pid_t printer_ = -1;
};

} // namespace brevane::testing
