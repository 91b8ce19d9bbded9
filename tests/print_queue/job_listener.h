#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brevane::testing {

// The printer at the end of a print queue: a socket on a free port of the
// loopback address that keeps the bytes of every connection, one print
// job each, in the order they came. It serves until the object goes.
class JobListener {
  public:
    JobListener();
    ~JobListener();
    JobListener(const JobListener&) = delete;
    JobListener& operator=(const JobListener&) = delete;

    // 0 when no socket could be opened.
    int port() const { return port_; }
    // The jobs received so far, once at least that many bytes have come in
    // whole jobs, or that many jobs, or the time is up.
    std::vector<std::string> waitForBytes(std::size_t bytes, std::chrono::milliseconds limit);
    std::vector<std::string> waitForJobs(std::size_t jobs, std::chrono::milliseconds limit);

  private:
    void serve();
    std::string receive(int connection);

    int socket_ = -1;
    int port_ = 0;
    int stopWrite_ = -1;
    int stopRead_ = -1;
    std::mutex mutex_;
    std::condition_variable received_;
    std::vector<std::string> jobs_;
    std::size_t bytes_ = 0;
    std::thread server_;
};

} // namespace brevane::testing
