#pragma once
#include <sys/types.h>
#include <vector>

namespace brevane {

// The process groups of the printer commands started, each kept for as
// long as any process of it runs: a command may leave something running
// (a job sent to the background) after its page, and the program takes
// everything its commands started along when it ends, not only the last
// command's.
class CommandGroups {
  public:
    CommandGroups() = default;
    // Ends what is left of the groups noted here.
    ~CommandGroups();
    CommandGroups(const CommandGroups&) = delete;
    CommandGroups& operator=(const CommandGroups&) = delete;

    // A group just started; groups with nothing left running are
    // forgotten first.
    void note(pid_t group);

  private:
    std::vector<pid_t> groups_;
};

// Ends every process that any printer command of the program started and
// that still runs. Safe inside a signal handler, so that a program ended
// by a signal leaves no printer command behind.
void endPrinterCommand();

} // namespace brevane
