#include "job_listener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brevane::testing {

namespace {
// A backend that stops sending for this long has gone; its job is kept as
// far as it came.
constexpr int QuietLimitMs = 10000;
} // namespace

JobListener::JobListener() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    stopRead_ = ends[0];
    stopWrite_ = ends[1];
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 ||
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 16) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
    server_ = std::thread([this] { serve(); });
}

JobListener::~JobListener() {
    if (stopWrite_ >= 0) {
        const char stop = 1;
        // The pipe is ours and empty, so the one byte always fits. The
        // result is kept, as a fortified build wants it looked at.
        [[maybe_unused]] const ssize_t written = ::write(stopWrite_, &stop, 1);
    }
    if (server_.joinable()) server_.join();
    for (int fd : {socket_, stopRead_, stopWrite_})
        if (fd >= 0) ::close(fd);
}

void JobListener::serve() {
    for (;;) {
        pollfd ready[] = {{socket_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0 && errno != EINTR) return;
        if (ready[1].revents != 0) return;
        if ((ready[0].revents & POLLIN) == 0) continue;
        const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::string job = receive(connection);
        ::close(connection);
        const std::lock_guard lock(mutex_);
        bytes_ += job.size();
        jobs_.push_back(std::move(job));
        received_.notify_all();
    }
}

// Everything up to the end of the sender's data. The socket backend waits
// for the printer to close before it reports the job done.
std::string JobListener::receive(int connection) {
    std::string job;
    char buffer[65536];
    for (;;) {
        pollfd ready[] = {{connection, POLLIN, 0}, {stopRead_, POLLIN, 0}};
        if (::poll(ready, 2, QuietLimitMs) <= 0 || ready[1].revents != 0) return job;
        const ssize_t got = ::read(connection, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return job;
        job.append(buffer, static_cast<std::size_t>(got));
    }
}

std::vector<std::string> JobListener::waitForBytes(std::size_t bytes,
                                                   std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    received_.wait_for(lock, limit, [&] { return bytes_ >= bytes; });
    return jobs_;
}

std::vector<std::string> JobListener::waitForJobs(std::size_t jobs,
                                                  std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    received_.wait_for(lock, limit, [&] { return jobs_.size() >= jobs; });
    return jobs_;
}

} // namespace brevane::testing
