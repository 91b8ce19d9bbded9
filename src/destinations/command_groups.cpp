#include "command_groups.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

namespace brevane {

namespace {

// The groups of every port, for endPrinterCommand: a signal handler may
// read nothing but plain atomic storage. A free place holds 0.
constexpr std::size_t Room = 256;
std::array<volatile std::sig_atomic_t, Room> everyGroup{};

bool stillRuns(pid_t group) {
    return ::kill(-group, 0) == 0 || errno != ESRCH;
}

// A place for the group among those of the program, after the ended ones
// are let go. With every place taken by a group that still runs, the
// oldest one's leftovers are ended to make room: they would be at the
// program's end anyway.
void noteForSignals(pid_t group) {
    for (volatile std::sig_atomic_t& place : everyGroup)
        if (place > 0 && !stillRuns(place)) place = 0;
    for (volatile std::sig_atomic_t& place : everyGroup)
        if (place == 0) {
            place = group;
            return;
        }
    ::kill(-everyGroup[0], SIGKILL);
    everyGroup[0] = group;
}

void forget(pid_t group) {
    for (volatile std::sig_atomic_t& place : everyGroup)
        if (place == group) place = 0;
}

} // namespace

CommandGroups::~CommandGroups() {
    for (const pid_t group : groups_) {
        ::kill(-group, SIGKILL);
        forget(group);
    }
}

void CommandGroups::note(pid_t group) {
    std::erase_if(groups_, [](pid_t g) { return !stillRuns(g); });
    groups_.push_back(group);
    noteForSignals(group);
}

void endPrinterCommand() {
    for (const volatile std::sig_atomic_t& place : everyGroup) {
        const pid_t group = place;
        if (group > 0) ::kill(-group, SIGKILL);
    }
}

} // namespace brevane
