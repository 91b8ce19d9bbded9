#!/usr/bin/env bash
# On a vt220 outside a UTF-8 locale: the frames are drawn in the terminal's
# own line-drawing characters, the bar is reverse video, the keypad's 2, 6,
# 8 and 4 move it, keypad 1 types 1 in an answer, and Exit gives the
# terminal back.
source "$(dirname "$0")/lib.sh"
new_data_dir
start_shell 80 24 vt220
type_line "LANG=C LC_ALL=C $STARTER $(printf %q "$BREVANE")"
# tmux shows the line-drawing set by its letters: l q k corners and edges, x sides.
wait_for "lqqqqqqqqqqqq[ Main Menu ]qqqqqqqqqqqqqk" "x   Run TEXT MARSgrams from KEYBOARD   x"

# The bar is the one item drawn in reverse video.
reverse_on() { pane_with_colours | grep -F -- "$1" | grep -qE $'\e\\[([0-9;]*;)?7m'; }
wait_for_reverse() { poll "waited ${WAIT_SECONDS}s for the bar on \"$1\"" reverse_on "$1"; }

wait_for_reverse "Run TEXT MARSgrams from KEYBOARD"
keys KP2
wait_for_reverse "Run NMAT ONE MARSgrams from KEYBOARD"
keys KP6
wait_for_reverse "Run MARSgrams from a FILE"
keys KP8
wait_for_reverse "Run NMAT ONE MARSgrams from KEYBOARD"
keys KP4
wait_for_reverse "Run TEXT MARSgrams from KEYBOARD"
keys Enter
wait_for "Enter DATE-TIME GROUP in the format DDTTTTZ MMM YY"
keys KP1 KP9
wait_for "*19"
keys Escape
wait_for "[ Main Menu ]"
keys KP2 KP2 KP2 KP2
wait_for_reverse "Exit"
keys Enter
expect_terminal_restored
