#!/usr/bin/env bash
# Keys typed during a pause are kept; a resize repaints and never arrives
# as a key; the sequence of a key the program does not know is dropped
# whole instead of arriving as an Esc and letters.
source "$(dirname "$0")/lib.sh"
start_check
keys P x y
expect_keys "80 0" "120 0" "121 0"
tm resize-window -t "$SESSION" -x 70 -y 20
wait_for "needs a terminal of 80 x 24;" "this one is 70 x 20."
tm resize-window -t "$SESSION" -x 80 -y 24
wait_for "Brevane terminal check"
tm send-keys -t "$SESSION" -l $'\e[99~'
keys z Q
expect_keys "80 0" "120 0" "121 0" "122 0" "81 0"
expect_terminal_restored
