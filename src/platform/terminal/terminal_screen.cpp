/*
 * Sets the terminal up for full-screen drawing, shows the program's screen images on it and gives
 * it back. The constructor loads the terminal's strings, enters raw mode and starts the writer,
 * through which the drawing then goes. show and followResize both end in draw, which picks the
 * kept image or, below 80 x 24, the size notice. active_ spans the time from set-up to restore;
 * outside it draw and ringBell do nothing.
 */
#include "terminal_screen.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <langinfo.h>
#include <poll.h>
#include <stdexcept>
#include <string_view>
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal_modes.h"
#include "terminal_rescue.h"
#include "terminal_type.h"

namespace brevane {

namespace {

constexpr int NeededColumns = 80;
constexpr int NeededLines = 24;
constexpr int NoticeWidth = 40;

bool noColourWanted() {
    const char* value = std::getenv("NO_COLOR");
    return value != nullptr && *value != '\0';
}

// The words of a text, broken at blanks into lines no wider than width.
void wrapInto(std::vector<std::string>& lines, std::string_view rest, int width) {
    lines.emplace_back();
    while (!rest.empty()) {
        const auto blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
        // At width 30, "Brevane needs a terminal of 80" fills a line exactly; "x" would make it 32
        // and so starts the next. A word longer than width is not cut but gets a line of its own.
        if (!lines.back().empty() &&
            static_cast<int>(lines.back().size() + 1 + word.size()) > width)
            lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
    }
}

std::string sizeText(int columns, int lines) {
    return std::to_string(columns) + " x " + std::to_string(lines);
}

// The terminal's output, waited for while it is full rather than dropped.
long writeToTerminal(std::string_view bytes) {
    for (;;) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written >= 0) return static_cast<long>(written);
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        pollfd output{STDOUT_FILENO, POLLOUT, 0};
        // One wait lasts at most a second, so a terminal that stays full gives the caller -1
        // instead of holding it here for ever.
        if (::poll(&output, 1, 1000) <= 0) return -1;
    }
}

} // namespace

std::vector<std::string> sizeNotice(int columns, int lines, int width, bool leavable) {
    width = std::clamp(width, 1, NoticeWidth);
    std::vector<std::string> notice;
    wrapInto(notice, "Brevane needs a terminal of " + sizeText(NeededColumns, NeededLines) + ";",
             width);
    wrapInto(notice, "this one is " + sizeText(columns, lines) + ".", width);
    wrapInto(notice, "Please enlarge it.", width);
    if (leavable) wrapInto(notice, "Esc ends Brevane.", width);
    return notice;
}

TerminalScreen::TerminalScreen() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("must be started in a terminal.");
    loadTerminalType();
    // Both nl_langinfo and wcwidth go by the current locale, which is plain "C" until this call.
    std::setlocale(LC_ALL, "");
    utf8_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    strings_ = stringsOfEntry(utf8_, noColourWanted(), [](char32_t character) {
        return wcwidth(static_cast<wchar_t>(character)) == 1;
    });
    // Done before raw mode is entered, or the rescue would put raw modes back.
    saveShellState();
    writer_ = std::make_unique<ScreenWriter>(strings_, terminalSize(), writeToTerminal);
    // Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are keys, not signals or flow control.
    if (!enterRawMode()) throw std::runtime_error("cannot set the terminal's modes up.");
    active_ = true;
    writer_->start();
    armTerminalRescue(writer_->resetSequence());
}

TerminalScreen::~TerminalScreen() {
    restore();
}

void TerminalScreen::restore() {
    if (!active_) return;
    // Cleared first, so the destructor does nothing after an explicit restore.
    active_ = false;
    writer_->finish();
    leaveRawMode();
    // Disarmed last, so a signal during the steps above still resets the terminal.
    disarmTerminalRescue();
}

std::vector<TerminfoKey> TerminalScreen::terminfoKeys() const {
    std::vector<TerminfoKey> strings;
    for (const TerminfoKeyName& name : terminfoKeyNames())
        if (std::string string = terminfoString(name.capability); !string.empty())
            strings.push_back({name.key, std::move(string)});
    return strings;
}

void TerminalScreen::show(const ScreenImage& image) {
    // Kept even while the notice is up, so the image returns when the terminal grows.
    image_ = image;
    haveImage_ = true;
    draw();
}

void TerminalScreen::followResize() {
    if (!active_) return;
    writer_->resize(terminalSize());
    draw();
}

bool TerminalScreen::tooSmall() const {
    const TerminalSize size = writer_->size();
    return size.columns < NeededColumns || size.rows < NeededLines;
}

bool TerminalScreen::showingNotice() const {
    return active_ && tooSmall();
}

void TerminalScreen::keepNoticeWaiting() {
    // readKey calls this for each key it hands out; only the first gets past here, and a notice
    // then showing loses its Esc line.
    if (!noticeLeavable_) return;
    noticeLeavable_ = false;
    if (showingNotice()) draw();
}

void TerminalScreen::ringBell() {
    if (active_) writer_->ringBell();
}

void TerminalScreen::draw() {
    if (!active_) return;
    if (tooSmall()) {
        const TerminalSize size = writer_->size();
        writer_->showNotice(sizeNotice(size.columns, size.rows, size.columns, noticeLeavable_));
    } else if (haveImage_) {
        writer_->show(image_);
    }
}

} // namespace brevane
