#include "terminal_input.h"

#include <algorithm>
#include <curses.h>

#include "code_page_437.h"
#include "terminal_screen.h"

namespace brevane {

namespace {

// A lone Esc must reach the program at once; curses waits this long for
// the rest of an escape sequence (a second by default).
constexpr int EscapeDelayMs = 25;
// The wait for a key wakes this often, so a resize is never missed.
constexpr int KeyWaitSliceMs = 200;

struct FunctionKey {
    int code;
    Key key;
};

// The PC's scan codes for the keys a terminal reports as function keys;
// the keypad's corner and centre keys are its digits.
const FunctionKey functionKeys[] = {
    {KEY_UP, keys::extended(keys::ScanUp)},
    {KEY_DOWN, keys::extended(keys::ScanDown)},
    {KEY_LEFT, keys::extended(keys::ScanLeft)},
    {KEY_RIGHT, keys::extended(keys::ScanRight)},
    {KEY_F(1), keys::extended(keys::ScanF1)},
    {KEY_F(2), keys::extended(keys::ScanF2)},
    {KEY_F(3), keys::extended(61)},
    {KEY_F(4), keys::extended(62)},
    {KEY_F(5), keys::extended(63)},
    {KEY_F(6), keys::extended(64)},
    {KEY_F(7), keys::extended(65)},
    {KEY_F(8), keys::extended(66)},
    {KEY_F(9), keys::extended(67)},
    {KEY_F(10), keys::extended(68)},
    {KEY_F(11), keys::extended(133)},
    {KEY_F(12), keys::extended(134)},
    {KEY_HOME, keys::extended(71)},
    {KEY_END, keys::extended(79)},
    {KEY_PPAGE, keys::extended(73)},
    {KEY_NPAGE, keys::extended(81)},
    {KEY_IC, keys::extended(82)},
    {KEY_DC, keys::extended(83)},
    {KEY_BTAB, keys::extended(15)},
    {KEY_BACKSPACE, keys::ascii(keys::Backspace)},
    {KEY_SUSPEND, keys::ascii(keys::CtrlZ)}, // the Linux console's entry names Ctrl-Z so
    {KEY_ENTER, keys::ascii(keys::Enter)},
    {KEY_A1, keys::ascii('7')},
    {KEY_A3, keys::ascii('9')},
    {KEY_B2, keys::ascii('5')},
    {KEY_C1, keys::ascii('1')},
    {KEY_C3, keys::ascii('3')},
};

// Sequences that terminals send for keys whose terminfo entry names
// another form (tmux sends ESC [ 1 ~ for Home where xterm's entry says
// ESC O H, a terminal may ignore the request for application cursor keys),
// and what the keypad sends in application mode, which terminfo names only
// in part. They are taught to curses, which otherwise hands the program an
// Esc followed by the rest of the sequence.
struct TaughtSequence {
    const char* sequence;
    Key key;
};
const TaughtSequence taughtSequences[] = {
    {"\033[A", keys::extended(keys::ScanUp)},
    {"\033OA", keys::extended(keys::ScanUp)},
    {"\033[B", keys::extended(keys::ScanDown)},
    {"\033OB", keys::extended(keys::ScanDown)},
    {"\033[C", keys::extended(keys::ScanRight)},
    {"\033OC", keys::extended(keys::ScanRight)},
    {"\033[D", keys::extended(keys::ScanLeft)},
    {"\033OD", keys::extended(keys::ScanLeft)},
    {"\033OP", keys::extended(keys::ScanF1)},
    {"\033[11~", keys::extended(keys::ScanF1)},
    {"\033[[A", keys::extended(keys::ScanF1)},
    {"\033OQ", keys::extended(keys::ScanF2)},
    {"\033[12~", keys::extended(keys::ScanF2)},
    {"\033[[B", keys::extended(keys::ScanF2)},
    {"\033[1~", keys::extended(71)},
    {"\033[7~", keys::extended(71)},
    {"\033[H", keys::extended(71)},
    {"\033OH", keys::extended(71)},
    {"\033[4~", keys::extended(79)},
    {"\033[8~", keys::extended(79)},
    {"\033[F", keys::extended(79)},
    {"\033OF", keys::extended(79)},
    {"\033[2~", keys::extended(82)},
    {"\033[3~", keys::extended(83)},
    {"\033[5~", keys::extended(73)},
    {"\033[6~", keys::extended(81)},
    {"\033Op", keys::ascii('0')},
    {"\033Oq", keys::ascii('1')},
    {"\033Or", keys::ascii('2')},
    {"\033Os", keys::ascii('3')},
    {"\033Ot", keys::ascii('4')},
    {"\033Ou", keys::ascii('5')},
    {"\033Ov", keys::ascii('6')},
    {"\033Ow", keys::ascii('7')},
    {"\033Ox", keys::ascii('8')},
    {"\033Oy", keys::ascii('9')},
    {"\033Ok", keys::ascii('+')},
    {"\033Om", keys::ascii('-')},
    {"\033Oj", keys::ascii('*')},
    {"\033Oo", keys::ascii('/')},
    {"\033On", keys::ascii('.')},
    {"\033Ol", keys::ascii(',')},
    {"\033OM", keys::ascii(keys::Enter)},
};

const FunctionKey* findFunctionKey(int code) {
    for (const FunctionKey& entry : functionKeys)
        if (entry.code == code) return &entry;
    return nullptr;
}

std::optional<Key> translateCharacter(wint_t character) {
    switch (character) {
    case 0: // Ctrl-@ or Ctrl-space: no DOS key to give
        return std::nullopt;
    case 8:
    case 127:
        return keys::ascii(keys::Backspace);
    case 10:
    case 13:
        return keys::ascii(keys::Enter);
    default:
        break;
    }
    if (character < 128) return keys::ascii(static_cast<int>(character));
    const int code = codePage437Of(static_cast<char32_t>(character));
    if (code < 0) return std::nullopt;
    return keys::ascii(code);
}

} // namespace

TerminalInput::TerminalInput(TerminalScreen& screen) : screen_(screen) {
    raw(); // Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are keys, not signals or flow control
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(EscapeDelayMs);
    teachSequences();
}

void TerminalInput::teachSequences() {
    int freeCode = KEY_MAX + 1;
    for (const TaughtSequence& entry : taughtSequences) {
        int code = key_defined(entry.sequence);
        if (code == 0) {
            while (has_key(freeCode))
                ++freeCode;
            code = freeCode++;
            if (define_key(entry.sequence, code) == ERR) continue;
        }
        // A sequence that terminfo gives a key of the table keeps that key.
        if (code > 0 && findFunctionKey(code) == nullptr) taughtKeys_.emplace(code, entry.key);
    }
}

Key TerminalInput::readKey() {
    while (pending_.empty())
        takeInput(KeyWaitSliceMs);
    const Key key = pending_.front();
    pending_.pop_front();
    return key;
}

bool TerminalInput::keyWaiting() {
    while (pending_.empty() && takeInput(0)) {
    }
    return !pending_.empty();
}

void TerminalInput::idle(std::chrono::milliseconds span) {
    using SteadyClock = std::chrono::steady_clock;
    const auto end = SteadyClock::now() + span;
    for (auto now = SteadyClock::now(); now < end; now = SteadyClock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
        takeInput(static_cast<int>(std::min<long long>(left.count(), KeyWaitSliceMs)));
    }
}

bool TerminalInput::takeInput(int timeoutMs) {
    wtimeout(stdscr, timeoutMs);
    wint_t value = 0;
    const int status = wget_wch(stdscr, &value);
    if (status == ERR) return false;
    if (status == OK && value == keys::Escape && skipUnknownSequence()) return true;
    std::optional<Key> key = status == KEY_CODE_YES ? translateFunctionKey(static_cast<int>(value))
                                                    : translateCharacter(value);
    // A key typed at the size notice would act on a screen the operator
    // cannot see; it is dropped.
    if (key && !screen_.showingNotice()) pending_.push_back(*key);
    return true;
}

// An Esc that curses hands over with "[" or "O" right behind it is the
// start of a sequence of a key it does not know (Ctrl-arrow, F13): the
// whole sequence is dropped, where it would otherwise abandon the flow as
// an Esc and then type its letters. Anything else that follows at once is
// put back.
bool TerminalInput::skipUnknownSequence() {
    wtimeout(stdscr, 0);
    wint_t next = 0;
    const int status = wget_wch(stdscr, &next);
    if (status == ERR) return false;
    if (status == KEY_CODE_YES) {
        ungetch(static_cast<int>(next));
        return false;
    }
    if (next == 'O') {
        wget_wch(stdscr, &next);
        return true;
    }
    if (next != '[') {
        unget_wch(static_cast<wchar_t>(next));
        return false;
    }
    // A control sequence ends with its first byte from @ to ~.
    while (wget_wch(stdscr, &next) == OK && !(next >= 0x40 && next <= 0x7E)) {
    }
    return true;
}

std::optional<Key> TerminalInput::translateFunctionKey(int code) {
    if (code == KEY_RESIZE) {
        screen_.repaint();
        return std::nullopt;
    }
    if (const FunctionKey* entry = findFunctionKey(code)) return entry->key;
    if (auto found = taughtKeys_.find(code); found != taughtKeys_.end()) return found->second;
    return std::nullopt; // keys the PC program has no use for
}

} // namespace brevane
