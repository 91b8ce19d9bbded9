#!/usr/bin/env bash
# End-to-end runs of the real programs in tmux, the way a person uses them:
# keys go in with send-keys, the screen comes back with capture-pane.
#
#   tmux_e2e.sh path/to/brevane path/to/brevane_terminal_check
#
# Every scenario is a function scenario_NAME listed in SCENARIOS; each runs
# in a tmux server of its own, in a fresh data directory, with a pinned
# environment. Waits poll the pane and give up after a timeout, printing
# what the pane showed.
set -u

if ! command -v tmux >/dev/null 2>&1; then
    echo "E2E SKIPPED: tmux is not installed"
    exit 0
fi
if [[ $# -lt 2 || ! -x $1 || ! -x $2 ]]; then
    echo "usage: $0 path/to/brevane path/to/brevane_terminal_check [scenario]" >&2
    exit 2
fi
BREVANE=$(realpath "$1")
CHECK=$(realpath "$2")

export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color
unset NO_COLOR BREVANE_PRINTER TMUX

WORK=$(mktemp -d "${TMPDIR:-/tmp}/brevane-e2e.XXXXXX")
SOCKET="$WORK/tmux.socket" # inside WORK, so it goes with it
SESSION=e2e
WAIT_SECONDS=10

tm() { tmux -S "$SOCKET" -f /dev/null "$@"; }
cleanup() {
    tm kill-server >/dev/null 2>&1
    rm -rf "$WORK"
}
trap cleanup EXIT

MAIN_MENU_ITEMS=(
    "Run TEXT MARSgrams from KEYBOARD"
    "Run NMAT ONE MARSgrams from KEYBOARD"
    "Run MARSgrams from a FILE"
    "Enter SETUP"
    "Exit"
)

# ---------------------------------------------------------------- helpers

fail() {
    echo "FAIL: $*"
    echo "---- pane ----"
    tm capture-pane -p -t "$SESSION" 2>/dev/null
    echo "--------------"
    return 1
}

pane() { tm capture-pane -p -t "$SESSION"; }
pane_with_colours() { tm capture-pane -p -e -t "$SESSION"; }
pane_flag() { tm display-message -p -t "$SESSION" "#{$1}"; }
keys() { tm send-keys -t "$SESSION" "$@"; }
type_line() { tm send-keys -t "$SESSION" -l "$1" && tm send-keys -t "$SESSION" Enter; }

# A data directory for one scenario, with a complete MARSGRAM.DAT whose
# display pause is one second. The menu colour (31, white on blue) differs
# from the highlight bar (black on light grey), so the bar can be found.
new_data_dir() {
    DATA="$WORK/$1"
    mkdir -p "$DATA"
    printf '%s\r\n' '"NNN0XYZ","JOHN OPERATOR","1 MAIN ST","","SAN DIEGO","CA","92140","555-1234","PST",1,"","REGION HQ","LINE 2","LINE 3","",7,7,79,31,47,30,112,1' \
        >"$DATA/MARSGRAM.DAT"
    # Starts a program from the shell in the pane, noting its process id.
    printf '#!/usr/bin/env bash\nulimit -c 0\necho $$ >%q\nexec "$@"\n' "$WORK/$1.pid" >"$WORK/$1.start"
    chmod +x "$WORK/$1.start"
    PIDFILE="$WORK/$1.pid"
    STARTER="$WORK/$1.start"
}

# A tmux server with one pane of the given size running a plain shell in
# the data directory.
start_shell() {
    local width=$1 height=$2 term=${3:-$TERM}
    tm new-session -d -s "$SESSION" -x "$width" -y "$height" -c "$DATA" \
        "env PS1='e2e\$ ' TERM=$term bash --norc --noprofile -i" || return 1
    wait_for 'e2e$'
}

# Waits until every text is on the screen.
wait_for() {
    local deadline=$((SECONDS + WAIT_SECONDS)) text screen missing
    while :; do
        screen=$(pane) || return 1
        missing=""
        for text in "$@"; do
            grep -qF -- "$text" <<<"$screen" || missing=$text
        done
        [[ -z $missing ]] && return 0
        ((SECONDS >= deadline)) && {
            fail "waited ${WAIT_SECONDS}s for \"$missing\""
            return 1
        }
        sleep 0.05
    done
}

# Waits until a line of the screen is exactly the text.
wait_for_line() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    until pane | grep -qxF -- "$1"; do
        ((SECONDS >= deadline)) && {
            fail "waited ${WAIT_SECONDS}s for the line \"$1\""
            return 1
        }
        sleep 0.05
    done
}

# Waits until the menu item is drawn on the highlight's light grey: the
# background is set to 47 before the item's text and not changed again
# (the blanks of the bar may come with a foreground of their own).
wait_for_highlight() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    local pattern=$'\e\\[[0-9;]*47m([^\e]|\e\\[(3[0-9]|9[0-7])m)*'"$1"
    until pane_with_colours | grep -qE -- "$pattern"; do
        ((SECONDS >= deadline)) && {
            fail "waited ${WAIT_SECONDS}s for the bar on \"$1\""
            return 1
        }
        sleep 0.05
    done
}

# Waits until the program started in the pane has ended and the shell is
# in the foreground again.
wait_for_shell() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    until [[ $(pane_flag pane_current_command) == bash ]]; do
        ((SECONDS >= deadline)) && {
            fail "the program did not end"
            return 1
        }
        sleep 0.05
    done
}

# The terminal is as the shell had it: the full-screen mode is left, the
# cursor shows, the keypad is back in normal mode, the program's screen is
# gone, and a typed command runs and shows its output.
expect_terminal_restored() {
    wait_for_shell || return 1
    local flag
    for flag in alternate_on keypad_flag keypad_cursor_flag; do
        [[ $(pane_flag "$flag") == 0 ]] || {
            fail "$flag is still set after the program ended"
            return 1
        }
    done
    [[ $(pane_flag cursor_flag) == 1 ]] || {
        fail "the cursor is still hidden"
        return 1
    }
    if pane | grep -qF "[ Main Menu ]"; then
        fail "the program's screen is still shown"
        return 1
    fi
    type_line 'echo "E2E-OK $(stty -a | tr " " "\n" | grep -cx -e -isig -e -icanon -e -echo)"'
    wait_for_line "E2E-OK 0"
}

start_brevane() { type_line "$STARTER $(printf %q "$BREVANE")"; }

wait_for_title_then_menu() {
    wait_for "Brevane" "Version 2.3" || return 1
    wait_for "[ Main Menu ]" "${MAIN_MENU_ITEMS[@]}"
}

choose_exit() {
    keys Down Down Down Down || return 1
    wait_for_highlight "Exit" || return 1
    keys Enter
}

# ---------------------------------------------------------------- scenarios

title_menu_exit() {
    new_data_dir "menu-$1x$2"
    start_shell "$1" "$2" || return 1
    start_brevane
    wait_for_title_then_menu || return 1
    wait_for_highlight "Run TEXT MARSgrams from KEYBOARD" || return 1
    keys Down
    wait_for_highlight "Run NMAT ONE MARSgrams from KEYBOARD" || return 1
    keys Up
    wait_for_highlight "Run TEXT MARSgrams from KEYBOARD" || return 1
    # The keypad is in application mode here: its 2 and 8 move the bar too.
    keys KP2
    wait_for_highlight "Run NMAT ONE MARSgrams from KEYBOARD" || return 1
    keys KP8
    wait_for_highlight "Run TEXT MARSgrams from KEYBOARD" || return 1
    choose_exit || return 1
    expect_terminal_restored
}
scenario_menu_and_exit_80x24() { title_menu_exit 80 24; }
scenario_menu_and_exit_80x25() { title_menu_exit 80 25; }

scenario_size_notice_until_resized() {
    new_data_dir notice
    start_shell 60 20 || return 1
    start_brevane
    wait_for "needs a terminal of at least 80 x 24" "please enlarge it." || return 1
    # Keys typed at the notice are not acted on unseen: this would be Exit.
    keys Down Down Down Down Enter
    sleep 0.3 # time for the program to read them before the resize
    tm resize-window -t "$SESSION" -x 80 -y 24
    wait_for "[ Main Menu ]" "Exit" || return 1
    wait_for_highlight "Run TEXT MARSgrams from KEYBOARD" || return 1
    choose_exit || return 1
    expect_terminal_restored
}

ended_by_signal() {
    new_data_dir "signal-$1"
    start_shell 80 24 || return 1
    start_brevane
    wait_for_title_then_menu || return 1
    kill "-$1" "$(cat "$PIDFILE")" || return 1
    expect_terminal_restored
}
scenario_restored_after_sigterm() { ended_by_signal TERM; }
scenario_restored_after_sighup() { ended_by_signal HUP; }
scenario_restored_after_crash() { ended_by_signal SEGV; }

scenario_unknown_terminal_type_is_reported() {
    new_data_dir unknown-term
    start_shell 80 24 || return 1
    type_line "TERM=no-such-terminal $(printf %q "$BREVANE"); echo \"E2E-RC \$?\""
    wait_for "cannot use the terminal type" || return 1
    wait_for_line "E2E-RC 1"
}

scenario_no_terminal_is_reported() {
    new_data_dir no-terminal
    local status=0
    (cd "$DATA" && "$BREVANE" </dev/null >"$WORK/out" 2>"$WORK/err") || status=$?
    [[ $status == 1 ]] || {
        echo "FAIL: exit status $status without a terminal, expected 1"
        return 1
    }
    grep -qF "must be started in a terminal" "$WORK/err" || {
        echo "FAIL: no message without a terminal: $(cat "$WORK/err")"
        return 1
    }
}

# The terminal check program logs every key it reads as "code scan".
start_check() {
    new_data_dir "$1"
    start_shell 80 24 "${2:-$TERM}" || return 1
    KEYLOG="$WORK/$1.keys"
    type_line "$STARTER $(printf %q "$CHECK") $(printf %q "$KEYLOG")"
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

DOS_KEYS=(Up Down Left Right F1 F2 BSpace C-h Enter KPEnter Tab C-z C-c Home DC é
    KP0 KP1 KP2 KP3 KP4 KP5 KP6 KP7 KP8 KP9 KP+ KP-)
DOS_CODES=("0 72" "0 80" "0 75" "0 77" "0 59" "0 60" "8 0" "8 0" "13 0" "13 0" "9 0" "26 0" "3 0"
    "0 71" "0 83" "130 0" "48 0" "49 0" "50 0" "51 0" "52 0" "53 0" "54 0" "55 0" "56 0" "57 0"
    "43 0" "45 0")

keys_reach_program_as_dos_keys() {
    start_check "$1" "$2" || return 1
    keys "${DOS_KEYS[@]}"
    expect_keys "${DOS_CODES[@]}" || return 1
    # A lone Esc is a key of its own, and a key right after it is not merged.
    keys Escape
    expect_keys "${DOS_CODES[@]}" "27 0" || return 1
    keys a
    expect_keys "${DOS_CODES[@]}" "27 0" "97 0" || return 1
    keys Q
    expect_keys "${DOS_CODES[@]}" "27 0" "97 0" "81 0" || return 1
    expect_terminal_restored
}
scenario_keys_in_application_keypad_mode() { keys_reach_program_as_dos_keys keys-xterm xterm-256color; }
scenario_keys_in_normal_keypad_mode() {
    # The Linux console's entry never asks for the application keypad.
    if ! infocmp linux >/dev/null 2>&1; then
        echo "skipped: no terminfo entry for linux"
        return 0
    fi
    keys_reach_program_as_dos_keys keys-linux linux
}

scenario_resize_pause_and_unknown_keys_are_not_keys() {
    start_check odd-keys || return 1
    # Keys typed during a pause are kept for the program.
    keys P x y
    expect_keys "80 0" "120 0" "121 0" || return 1
    # A resize repaints and never arrives as a key.
    tm resize-window -t "$SESSION" -x 70 -y 20
    wait_for "needs a terminal of at least 80 x 24" || return 1
    tm resize-window -t "$SESSION" -x 80 -y 24
    wait_for "Brevane terminal check" || return 1
    # The sequence of a key the program does not know is dropped whole,
    # instead of arriving as an Esc and letters.
    tm send-keys -t "$SESSION" -l $'\e[99~'
    keys z Q
    expect_keys "80 0" "120 0" "121 0" "122 0" "81 0" || return 1
    expect_terminal_restored
}

scenario_characters_and_colours() {
    start_check colours || return 1
    wait_for "◄════" "║ Frame style 5 ┌─┬─┐ ░▒▓█" "╚════" "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼" \
        "ÇüéâäàåçêëèïîìÄÅ" "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■" || return 1
    local screen
    screen=$(pane_with_colours)
    grep -qE $'\e\\[[0-9;]*30m\e\\[[0-9;]*47mBar 112' <<<"$screen" || {
        fail "black on light grey is not drawn as such"
        return 1
    }
    grep -qE $'\e\\[[0-9;]*97m\e\\[[0-9;]*44mBright 15 on 1' <<<"$screen" || {
        fail "bright white on blue is not drawn as such"
        return 1
    }
    grep -qE $'\e\\[[0-9;]*5m[^\e]*(\e\\[[0-9;]*m)*Blinking 14' <<<"$screen" || {
        fail "blinking text does not blink"
        return 1
    }
    keys Q
    expect_terminal_restored
}

scenario_monochrome_with_no_color() {
    new_data_dir mono
    start_shell 80 24 || return 1
    KEYLOG="$WORK/mono.keys"
    type_line "NO_COLOR=1 $STARTER $(printf %q "$CHECK") $(printf %q "$KEYLOG")"
    wait_for "Brevane terminal check" "Ready" || return 1
    local screen
    screen=$(pane_with_colours)
    if grep -qE $'\e\\[([0-9;]*;)?[34][0-7]m' <<<"$screen"; then
        fail "colours are used although NO_COLOR is set"
        return 1
    fi
    grep -qE $'\e\\[[0-9;]*7mBar 112' <<<"$screen" || {
        fail "black on light grey is not drawn in reverse"
        return 1
    }
    grep -qE $'\e\\[[0-9;]*1mBright 15 on 1' <<<"$screen" || {
        fail "intensity is not drawn bold"
        return 1
    }
    keys Q
    expect_terminal_restored
}

# Answers a field question once it is on the screen.
answer() {
    wait_for "$1" || return 1
    type_line "$2"
}

scenario_text_marsgram_typed_and_reviewed() {
    new_data_dir text-run
    start_shell 80 24 || return 1
    start_brevane
    wait_for_title_then_menu || return 1
    keys Enter # Run TEXT MARSgrams from KEYBOARD
    answer "Enter DATE-TIME GROUP in the format DDTTTTZ MMM YY" "221430Z DEC 26" || return 1
    answer "Enter name of SENDER" "SGT JOHN DOE" || return 1
    answer "Enter LOCATION OF ORIGIN" "FORT LEONARD WOOD MISSOURI" || return 1
    answer "Enter SUFFIX AND LOCATION of Orig. Station (if NAVMARCOR MARS)" "ABC BOSTON" || return 1
    answer "Enter ADDEE NAME" "MARY DOE" || return 1
    answer "Enter ADDEE ADDRESS Line 1" "12 ELM ST" || return 1
    answer "Enter ADDEE ADDRESS Line 2.  Type <Space><CR> to clear." "" || return 1
    answer "Enter ADDEE CITY" "SPRINGFIELD" || return 1
    answer "Enter ADDEE ZIP" "123456789" || return 1
    answer "Enter ADDEE PHONE NUMBER" "6195551234" || return 1
    wait_for "[ MARSgram Text ]" "10>" || return 1
    type_line "hello mom"
    wait_for " 1>  HELLO MOM" || return 1
    keys -l "all is well" || return 1
    keys C-z
    wait_for "Message Info:" "(1) Date-Time Group: 221430Z DEC 26" \
        "(2) Station of Origin: NNN0ABC BOSTON" "(4) Origin: FORT LEONARD WOOD" "MISSOURI" \
        "(10) Zip:    12345-6789" "(11) Phone:  (619) 555-1234" \
        "Enter number of item to change, 0 or <CR> if all correct." "Enter Choice:" || return 1
    type_line 5
    answer "Enter ADDEE NAME" "JANE DOE" || return 1
    wait_for "(5) Addee:   JANE DOE" "Enter Choice:" || return 1
    type_line 0
    wait_for "[ MARSgram Text ]" " 1>  HELLO MOM" " 2>  ALL IS WELL" "[ Main Menu ]" || return 1
    wait_for_highlight "Run TEXT MARSgrams from KEYBOARD" || return 1
    # A second run keeps the values; Esc at its first question is the way back.
    keys Enter
    wait_for "Enter DATE-TIME GROUP" || return 1
    keys Escape
    wait_for "[ Main Menu ]" || return 1
    wait_for_highlight "Run TEXT MARSgrams from KEYBOARD" || return 1
    choose_exit || return 1
    expect_terminal_restored
}

SCENARIOS=(
    menu_and_exit_80x24
    menu_and_exit_80x25
    size_notice_until_resized
    restored_after_sigterm
    restored_after_sighup
    restored_after_crash
    unknown_terminal_type_is_reported
    no_terminal_is_reported
    keys_in_application_keypad_mode
    keys_in_normal_keypad_mode
    resize_pause_and_unknown_keys_are_not_keys
    characters_and_colours
    monochrome_with_no_color
    text_marsgram_typed_and_reviewed
)

# ---------------------------------------------------------------- runner

failures=0
ran=0
for name in "${SCENARIOS[@]}"; do
    if [[ $# -eq 3 && $3 != "$name" ]]; then continue; fi
    ran=$((ran + 1))
    if "scenario_$name"; then
        echo "ok   $name"
    else
        echo "FAIL $name"
        failures=$((failures + 1))
    fi
    tm kill-server >/dev/null 2>&1
done
echo "$failures of $ran scenarios failed"
((failures == 0))
