/*
 * Loads the terminfo entry through curses' setupterm, with /dev/null standing in for the terminal,
 * and frees it again once its strings are collected.
 */
#include "terminal_entry.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

namespace brevane {

std::optional<TerminalStrings> stringsOfType(const std::string& type, bool utf8, bool noColour) {
    const int output = ::open("/dev/null", O_WRONLY);
    // Given a status pointer, setupterm returns ERR for an unknown type instead of ending the
    // process.
    int status = 0;
    const bool found = setupterm(type.c_str(), output, &status) == OK;
    std::optional<TerminalStrings> strings;
    if (found) {
        strings = stringsOfEntry(utf8, noColour, [](char32_t) { return true; });
        del_curterm(cur_term);
    }
    ::close(output);
    return strings;
}

} // namespace brevane
