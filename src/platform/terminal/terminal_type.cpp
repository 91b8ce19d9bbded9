/*
 * Wraps the curses terminfo calls so that the rest of the program sees plain values instead of
 * their special returns. loadTerminalType must succeed first, as the other functions read the
 * entry it leaves current in curses.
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

void loadTerminalType() {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') throw std::runtime_error("TERM is not set.");
    const std::string name = type;
    int status = 0;
    // With a status pointer given, setupterm returns its failure; with a null one it would print a
    // message and end the program.
    if (setupterm(name.c_str(), STDOUT_FILENO, &status) != OK)
        throw std::runtime_error("cannot use the terminal type \"" + name + "\".");
    const char* move = tigetstr("cup");
    // tigetstr returns null for a missing string and -1 cast to a pointer for a name that is no
    // string capability.
    const bool addressable = move != nullptr && move != reinterpret_cast<const char*>(-1);
    if (addressable) return;
    // Frees the entry setupterm allocated, as the throw leaves no one to use it.
    del_curterm(cur_term);
    throw std::runtime_error("the terminal type \"" + name +
                             "\" cannot place the cursor; a full-screen terminal is needed.");
}

std::string terminfoString(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    std::string bytes;
    for (std::string_view rest = value; !rest.empty();) {
        // "a$<5>b" becomes "ab"; a "$<" with no ">" after it is kept as ordinary bytes.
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

namespace brevane {

int terminfoNumber(const char* name) {
    const int value = tigetnum(name);
    return value < 0 ? -1 : value;
}

bool terminfoFlag(const char* name) {
    return tigetflag(name) > 0;
}

std::string withParameters(const std::string& capability, int first, int second) {
    if (capability.empty()) return {};
    // tiparm's result lies in storage that a later call may overwrite, so it is copied at once.
    const char* bytes = tiparm(capability.c_str(), first, second);
    return bytes == nullptr ? std::string() : std::string(bytes);
}

} // namespace brevane
