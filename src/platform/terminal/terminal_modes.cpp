/*
 * Puts the terminal into raw mode and back, and finds its size. enterRawMode keeps the modes it
 * found in shellModes, and leaveRawMode restores them. inRawMode ties the two together: leaving
 * without having entered, or leaving twice, changes nothing.
 */
#include "terminal_modes.h"

#include "terminal_type.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace brevane {

namespace {

termios shellModes{};
bool inRawMode = false;

} // namespace

bool enterRawMode() {
    if (::tcgetattr(STDIN_FILENO, &shellModes) != 0) return false;
    termios modes = shellModes;
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                            ICRNL | IXON | IXOFF);
    // The screen writer sends the terminal's own strings: a line feed in
    // them moves down a line and nothing else.
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // A read returns as soon as one byte is there, with no timer of its own.
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    if (::tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0) return false;
    inRawMode = true;
    return true;
}

void leaveRawMode() {
    if (!inRawMode) return;
    inRawMode = false;
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &shellModes);
}

TerminalSize terminalSize() {
    winsize size{};
    // A terminal may report 0 rows or columns; that counts as no answer, and its entry is asked
    // instead.
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        return {size.ws_row, size.ws_col};
    const int rows = terminfoNumber("lines"), columns = terminfoNumber("cols");
    if (rows > 0 && columns > 0) return {rows, columns};
    return {};
}

} // namespace brevane
