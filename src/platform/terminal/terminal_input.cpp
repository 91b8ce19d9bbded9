#include "terminal_input.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

#include "terminal_screen.h"
#include "terminfo_keys.h"

namespace brevane {

namespace {

// The wait for a key wakes this often, so a resize whose signal came just
// before the wait began is still followed soon.
constexpr int KeyWaitSliceMs = 200;

volatile std::sig_atomic_t resized = 0;

extern "C" void noteResize(int) {
    resized = 1;
}

// Without SA_RESTART, so that a resize ends the wait for input at once.
void followResizes(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
}

} // namespace

TerminalInput::TerminalInput(TerminalScreen& screen)
    : screen_(screen), decoder_(screen.utf8(), escapeDelayFrom(std::getenv("ESCDELAY")),
                                addedKeySequences(screen.terminfoKeys())) {
    followResizes(noteResize);
}

TerminalInput::~TerminalInput() {
    followResizes(SIG_DFL);
}

Key TerminalInput::readKey() {
    while (pending_.empty())
        takeInput(KeyWaitSliceMs);
    const Key key = pending_.front();
    pending_.pop_front();
    screen_.keepNoticeWaiting();
    return key;
}

bool TerminalInput::keyWaiting() {
    while (pending_.empty() && takeInput(0)) {
    }
    return !pending_.empty();
}

bool TerminalInput::takeWaitingEscape() {
    if (!keyWaiting() || pending_.front() != keys::ascii(keys::Escape)) return false;
    pending_.pop_front();
    return true;
}

void TerminalInput::idle(std::chrono::milliseconds span) {
    const auto end = SteadyClock::now() + span;
    for (auto now = SteadyClock::now(); now < end; now = SteadyClock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
        takeInput(static_cast<int>(std::min<long long>(left.count(), KeyWaitSliceMs)));
    }
}

KeyDecoder::Time TerminalInput::now() {
    return std::chrono::duration_cast<KeyDecoder::Time>(SteadyClock::now().time_since_epoch());
}

// While an Esc waits for the rest of its sequence, the wait ends with the
// escape delay, so that a lone Esc acts at once.
int TerminalInput::waitFor(int timeoutMs) const {
    const auto deadline = decoder_.deadline();
    if (!deadline) return timeoutMs;
    const auto left = *deadline - now();
    return static_cast<int>(std::clamp<long long>(left.count(), 0, timeoutMs));
}

bool TerminalInput::takeInput(int timeoutMs) {
    if (resized) {
        resized = 0;
        screen_.followResize();
        return true;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = ::poll(&input, 1, waitFor(timeoutMs));
    if (ready < 0) {
        if (errno == EINTR) return true; // a resize, most likely
        throw TerminalClosed();
    }
    if (ready == 0) {
        if (!decoder_.expire(now())) return false;
        takeKeys();
        return true;
    }
    // A terminal that hung up reports it, and end of input, for ever: with
    // SIGHUP ignored (nohup) the program would otherwise wait on it at
    // full speed.
    if ((input.revents & POLLIN) == 0) throw TerminalClosed();
    readBytes();
    return true;
}

void TerminalInput::readBytes() {
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (count <= 0) throw TerminalClosed();
    decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)), now());
    takeKeys();
}

// A key typed at the size notice would act on a screen the operator cannot
// see; it is dropped. Before anything was typed, nothing is lost by
// leaving, so there Esc ends the run; later it would abandon the
// operator's work, and the notice waits for the terminal to grow.
void TerminalInput::takeKeys() {
    while (auto key = decoder_.next()) {
        if (!screen_.showingNotice())
            pending_.push_back(*key);
        else if (*key == keys::ascii(keys::Escape) && screen_.noticeLeavable() && pending_.empty())
            throw LeftAtSizeNotice();
    }
}

} // namespace brevane
