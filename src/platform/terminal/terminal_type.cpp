/*
 * Vets the terminal's entry before curses starts, then serves its strings for raw writing. The
 * check frees the entry it loaded, so terminfoString relies on the one newterm loads afterwards.
 */
#include "terminal_type.h"

#include <cstdlib>
#include <curses.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <term.h>
#include <unistd.h>

namespace brevane {

void checkTerminalType() {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') throw std::runtime_error("TERM is not set.");
    const std::string name = type;
    int status = 0;
    // Given a status pointer, setupterm returns an error instead of ending the process itself.
    if (setupterm(name.c_str(), STDOUT_FILENO, &status) != OK)
        throw std::runtime_error("cannot use the terminal type \"" + name + "\".");
    const char* move = tigetstr("cup");
    const bool addressable = move != nullptr && move != reinterpret_cast<const char*>(-1);
    // move points into the entry freed here, so addressable is worked out first.
    del_curterm(cur_term);
    if (!addressable)
        throw std::runtime_error("the terminal type \"" + name +
                                 "\" cannot place the cursor; a full-screen terminal is needed.");
}

std::string terminfoString(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    std::string bytes;
    for (std::string_view rest = value; !rest.empty();) {
        // "ab$<5>c" gives "abc"; a "$<" with no later '>' is kept as text.
        if (rest.starts_with("$<") && rest.find('>') != std::string_view::npos) {
            rest.remove_prefix(rest.find('>') + 1);
            continue;
        }
        bytes += rest.front();
        rest.remove_prefix(1);
    }
    return bytes;
}

} // namespace brevane
