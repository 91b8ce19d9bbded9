#!/usr/bin/env bash
# Shared steps of the end-to-end runs: the real programs in tmux, the way a
# person uses them. Keys go in with send-keys, the screen comes back with
# capture-pane, and every wait polls the pane until a timeout instead of
# sleeping a fixed time, showing the pane when it gives up.
#
# A scenario is one script tests/e2e/<scenario>.sh; ctest runs each as its
# own test e2e.<scenario> with the paths of brevane and of the terminal
# check program as arguments. Keep the name short (the test name stays
# within 40 characters). A scenario looks like this:
#
#     #!/usr/bin/env bash
#     # What the operator does and what must be seen.
#     source "$(dirname "$0")/lib.sh"
#     new_data_dir              # a fresh directory with the standard MARSGRAM.DAT
#     start_shell 80 24         # a private tmux server, pinned TZ, LANG, TERM
#     start_brevane
#     wait_for_title_then_menu
#     keys Enter                # tmux key names; type_line TEXT types and Enters
#     wait_for "Enter DATE-TIME GROUP"
#     keys Escape
#     wait_for "[ Main Menu ]"
#     choose_exit
#     expect_terminal_restored
#
# Every helper returns non-zero on failure after saying why; the library
# stops the scenario at the first failing command (set -e) and shows the
# pane, so a scenario is a plain list of steps. A scenario that cannot run here
# calls skip "reason", which ctest reports as skipped, never as passed.
set -euo pipefail

skip() {
    echo "E2E SKIPPED: $*"
    exit 0
}

if [[ $# -lt 2 || ! -x $1 || ! -x $2 ]]; then
    echo "usage: $0 path/to/brevane path/to/brevane_terminal_check" >&2
    exit 2
fi
BREVANE=$(realpath "$1")
CHECK=$(realpath "$2")
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
STANDARD_CONFIGURATION="$E2E_DIR/../support/MARSGRAM.DAT"
SCENARIO=$(basename "$0" .sh)

# BREVANE_E2E_TERM runs every scenario on another terminal type.
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=${BREVANE_E2E_TERM:-xterm-256color}
unset NO_COLOR BREVANE_PRINTER TMUX

need_tmux() {
    command -v tmux >/dev/null 2>&1 || skip "tmux is not installed"
    locale -a 2>/dev/null | grep -qiE '^c\.utf-?8$' || skip "no C.UTF-8 locale"
}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/brevane-e2e.XXXXXX")
SOCKET="$WORK/tmux.socket" # inside WORK, so it goes with it
OUTPUT="$WORK/output"      # all that the pane's programs wrote
SESSION=e2e
WAIT_SECONDS=${E2E_WAIT_SECONDS:-20}

tm() { tmux -S "$SOCKET" -f /dev/null "$@"; }
# Whatever stopped a scenario (a helper or a plain command), the screen
# it left is shown.
cleanup() {
    local status=$?
    if ((status != 0)); then
        echo "FAIL $SCENARIO"
        echo "---- pane ----"
        tm capture-pane -p -t "$SESSION" 2>/dev/null || echo "(no pane)"
        echo "--------------"
    fi
    tm kill-server >/dev/null 2>&1 || true
    rm -rf "$WORK"
    exit "$status"
}
trap cleanup EXIT

MAIN_MENU_ITEMS=(
    "Run TEXT MARSgrams from KEYBOARD"
    "Run NMAT ONE MARSgrams from KEYBOARD"
    "Run MARSgrams from a FILE"
    "Enter SETUP"
    "Exit"
)

# ---------------------------------------------------------------- the pane

# Reports what went wrong; the scenario then stops and the pane is shown.
fail() {
    echo "FAIL: $*"
    return 1
}

pane() { tm capture-pane -p -t "$SESSION"; }
pane_with_colours() { tm capture-pane -p -e -t "$SESSION"; }
pane_flag() { tm display-message -p -t "$SESSION" "#{$1}"; }
keys() { tm send-keys -t "$SESSION" "$@"; }
type_line() { tm send-keys -t "$SESSION" -l "$1" && tm send-keys -t "$SESSION" Enter; }

# A data directory for the scenario with the standard MARSGRAM.DAT (display
# pause of one second; the menu colour, white on blue, differs from the
# highlight bar, black on light grey, so the bar can be found). Also a
# starter that notes the process id of what it runs in $PIDFILE.
# shellcheck disable=SC2120 # a scenario may name a second directory
new_data_dir() {
    local name=${1:-$SCENARIO}
    DATA="$WORK/$name"
    mkdir -p "$DATA"
    cp "$STANDARD_CONFIGURATION" "$DATA/MARSGRAM.DAT"
    PIDFILE="$WORK/$name.pid"
    STARTER="$WORK/$name.start"
    printf '#!/usr/bin/env bash\nulimit -c 0\necho $$ >%q\nexec "$@"\n' "$PIDFILE" >"$STARTER"
    chmod +x "$STARTER"
}

# A tmux server with one pane of the given size (80 x 24 unless given)
# running a plain shell in the data directory.
start_shell() {
    need_tmux
    local width=${1:-80} height=${2:-24} term=${3:-$TERM}
    tm new-session -d -s "$SESSION" -x "$width" -y "$height" -c "$DATA" \
        "env PS1='e2e\$ ' TERM=$term bash --norc --noprofile -i"
    wait_for 'e2e$'
    tm pipe-pane -t "$SESSION" -o "cat >>$(printf %q "$OUTPUT")"
}

# Polls until the condition command succeeds; fails with the message and
# the pane after the timeout.
poll() {
    local message=$1 deadline=$((SECONDS + WAIT_SECONDS))
    shift
    until "$@"; do
        ((SECONDS >= deadline)) && {
            fail "$message"
            return 1
        }
        sleep 0.05
    done
}

screen_has_all() {
    local screen text
    screen=$(pane) || return 1
    for text in "$@"; do
        grep -qF -- "$text" <<<"$screen" || return 1
    done
}

# Waits until every text is on the screen.
wait_for() { poll "waited ${WAIT_SECONDS}s for: $*" screen_has_all "$@"; }

output_has() { grep -qaF -- "$1" "$OUTPUT" 2>/dev/null; }
# Waits until the text has been written to the terminal, whether or not
# it is still on the screen: for one shown only for a short pause.
wait_for_shown() { poll "waited ${WAIT_SECONDS}s for \"$1\" to be shown" output_has "$1"; }

screen_has_line() { pane | grep -qxF -- "$1"; }
# Waits until a line of the screen is exactly the text.
wait_for_line() { poll "waited ${WAIT_SECONDS}s for the line \"$1\"" screen_has_line "$1"; }

# The menu item is drawn on the highlight's light grey: the background is
# set to 47 before the item's text and not changed again (the blanks of the
# bar may come with a foreground of their own).
item_highlighted() {
    local pattern=$'\e\\[[0-9;]*47m([^\e]|\e\\[(3[0-9]|9[0-7])m)*'"$1"
    pane_with_colours | grep -qE -- "$pattern"
}
wait_for_highlight() { poll "waited ${WAIT_SECONDS}s for the bar on \"$1\"" item_highlighted "$1"; }

shell_in_front() { [[ $(pane_flag pane_current_command) == bash ]]; }
# Waits until the program started in the pane has ended and the shell is
# in the foreground again.
wait_for_shell() { poll "the program did not end" shell_in_front; }

# ---------------------------------------------------------------- programs

# Words put before the program by start_brevane (see fast_clock).
BREVANE_CLOCK=()
start_brevane() { type_line "$STARTER ${BREVANE_CLOCK[*]@Q} $(printf %q "$BREVANE")"; }

# Makes the clock of the program started next run RATE times as fast
# (through libfaketime), so its pauses take a fraction of their time and a
# scenario that sits through many of them stays short; the date stays
# today's. Without libfaketime the pauses take their full time, and the
# waits are longer.
fast_clock() {
    local library
    library=$(compgen -G "/usr/lib/*/faketime/libfaketime.so.1" | head -n 1) || true
    if [[ -z $library ]]; then
        echo "libfaketime is not installed: the pauses take their full time"
        WAIT_SECONDS=$((WAIT_SECONDS + 30))
        return 0
    fi
    BREVANE_CLOCK=(env "LD_PRELOAD=$library" "FAKETIME=+0 x$1")
}
# The program started next has the real clock again.
normal_clock() { BREVANE_CLOCK=(); }

# How many bytes the program started last has read so far; while it waits
# for keys, that is its terminal input.
bytes_read() { awk '$1 == "rchar:" { print $2 }' "/proc/$(cat "$PIDFILE")/io"; }
has_read() { (($(bytes_read) >= $1)); }
# Waits until the program has read the given count of bytes in all: for
# keys it takes without showing anything.
wait_for_read() { poll "the program did not read the keys typed" has_read "$1"; }

wait_for_title_then_menu() {
    wait_for "Brevane" "Version ${BREVANE_VERSION:?}"
    wait_for "[ Main Menu ]" "${MAIN_MENU_ITEMS[@]}"
}

choose_exit() {
    keys Down Down Down Down
    wait_for_highlight "Exit"
    keys Enter
}

# Answers a field question once it is on the screen.
answer() {
    wait_for "$1"
    type_line "$2"
}

# Answers the field questions of a TEXT MARSgram, from the date-time group
# to the phone, for SGT JOHN DOE at ABC BOSTON to MARY DOE, 12 ELM ST,
# SPRINGFIELD, with the place of origin, ZIP and phone the scenario gives.
answer_text_fields() {
    answer "Enter DATE-TIME GROUP in the format DDTTTTZ MMM YY" "221430Z DEC 26"
    answer "Enter name of SENDER" "SGT JOHN DOE"
    answer "Enter LOCATION OF ORIGIN" "$1"
    answer "Enter SUFFIX AND LOCATION of Orig. Station (if NAVMARCOR MARS)" "ABC BOSTON"
    answer "Enter ADDEE NAME" "MARY DOE"
    answer "Enter ADDEE ADDRESS Line 1" "12 ELM ST"
    answer "Enter ADDEE ADDRESS Line 2.  Type <Space><CR> to clear." ""
    answer "Enter ADDEE CITY" "SPRINGFIELD"
    answer "Enter ADDEE ZIP" "$2"
    answer "Enter ADDEE PHONE NUMBER" "$3"
}

# From the main menu, a TEXT MARSgram typed with the fields above (from
# FORT BRAGG NC), the one text line given, and no change: on to the print
# menu.
text_marsgram_to_print_menu() {
    keys Enter # Run TEXT MARSgrams from KEYBOARD
    answer_text_fields "FORT BRAGG NC" 62701 2175551234
    wait_for "[ MARSgram Text ]" "10>"
    keys -l "$1"
    keys C-z
    answer "Enter number of item to change, 0 or <CR> if all correct." 0
    wait_for "[ Brevane Editor ]" "Exit Editor"
    keys Enter
    wait_for "[ Print Menu ]" " 1>  ${1^^}"
}

# From the main menu to the first address side of the print file on the
# sheet feeder: Run MARSgrams from a FILE, Special PRINT Menu, form.
print_the_print_file() {
    start_brevane
    wait_for_title_then_menu
    keys Down Down
    wait_for_highlight "Run MARSgrams from a FILE"
    keys Enter
    wait_for "Special PRINT Menu"
    keys Down
    wait_for_highlight "Special PRINT Menu"
    keys Enter
    wait_for "[ Special Options ]"
    keys Down
    wait_for_highlight "Print MARSgram form using sheet feeder"
    keys Enter
    wait_for "Print address side of MARSgram form first." "<CR> to continue"
    keys Enter
}

# The main menu comes back with the file runs highlighted.
exit_from_file_item() {
    wait_for_highlight "Run MARSgrams from a FILE"
    keys Down Down
    wait_for_highlight "Exit"
    keys Enter
}

# The terminal is as the shell had it: the full-screen mode is left, the
# cursor shows, the keypad is back in normal mode, the program's screen is
# gone, and a typed command runs and shows its output.
expect_terminal_restored() {
    wait_for_shell
    local flag
    for flag in alternate_on keypad_flag keypad_cursor_flag; do
        [[ $(pane_flag "$flag") == 0 ]] || fail "$flag is still set after the program ended"
    done
    [[ $(pane_flag cursor_flag) == 1 ]] || fail "the cursor is still hidden"
    if pane | grep -qF "[ Main Menu ]"; then fail "the program's screen is still shown"; fi
    type_line 'echo "E2E-OK $(stty -a | tr " " "\n" | grep -cx -e -isig -e -icanon -e -echo)"'
    wait_for_line "E2E-OK 0"
}

# The terminal check program logs every key it reads as "code scan" in
# $KEYLOG. Extra words go before the program on its command line (for
# example NO_COLOR=1).
start_check() {
    local term=${1:-$TERM}
    shift || true
    new_data_dir
    start_shell 80 24 "$term"
    KEYLOG="$WORK/$SCENARIO.keys"
    type_line "$* $STARTER $(printf %q "$CHECK") $(printf %q "$KEYLOG")"
    wait_for "Brevane terminal check" "Ready"
}

# Waits until the key log holds exactly the expected lines.
expect_keys() {
    local expected deadline=$((SECONDS + WAIT_SECONDS))
    expected=$(printf '%s\n' "$@")
    until [[ $(cat "$KEYLOG" 2>/dev/null) == "$expected" ]]; do
        ((SECONDS >= deadline)) && {
            fail "keys read were:"$'\n'"$(cat "$KEYLOG")"$'\n'"expected:"$'\n'"$expected"
            return 1
        }
        sleep 0.05
    done
}

# Starts the program, shows the main menu, moves the bar with the arrows
# and the keypad (in application mode here) and chooses Exit.
menu_and_exit() {
    new_data_dir
    start_shell "$1" "$2"
    start_brevane
    wait_for_title_then_menu
    wait_for_highlight "Run TEXT MARSgrams from KEYBOARD"
    keys Down
    wait_for_highlight "Run NMAT ONE MARSgrams from KEYBOARD"
    keys Up
    wait_for_highlight "Run TEXT MARSgrams from KEYBOARD"
    keys KP2
    wait_for_highlight "Run NMAT ONE MARSgrams from KEYBOARD"
    keys KP8
    wait_for_highlight "Run TEXT MARSgrams from KEYBOARD"
    choose_exit
    expect_terminal_restored
}

# Ends the program with the signal at the main menu; the terminal must be
# restored all the same.
ended_by_signal() {
    new_data_dir
    start_shell
    start_brevane
    wait_for_title_then_menu
    kill "-$1" "$(cat "$PIDFILE")"
    expect_terminal_restored
}

DOS_KEYS=(Up Down Left Right F1 F2 BSpace C-h Enter KPEnter Tab C-z C-c Home DC é
    KP0 KP1 KP2 KP3 KP4 KP5 KP6 KP7 KP8 KP9 KP+ KP-)
DOS_CODES=("0 72" "0 80" "0 75" "0 77" "0 59" "0 60" "8 0" "8 0" "13 0" "13 0" "9 0" "26 0" "3 0"
    "0 71" "0 83" "130 0" "48 0" "49 0" "50 0" "51 0" "52 0" "53 0" "54 0" "55 0" "56 0" "57 0"
    "43 0" "45 0")

# Every key of a PC keyboard that the program uses arrives as its DOS code
# on a terminal of the type; a lone Esc is a key of its own, and a key
# right after it is not merged into it.
keys_reach_program_as_dos_keys() {
    start_check "$1"
    keys "${DOS_KEYS[@]}"
    expect_keys "${DOS_CODES[@]}"
    keys Escape
    expect_keys "${DOS_CODES[@]}" "27 0"
    keys a
    expect_keys "${DOS_CODES[@]}" "27 0" "97 0"
    keys Q
    expect_keys "${DOS_CODES[@]}" "27 0" "97 0" "81 0"
    expect_terminal_restored
}
