#!/usr/bin/env bash
# With NO_COLOR set no colour is sent: intensity is bold and black on light
# grey is reverse.
source "$(dirname "$0")/lib.sh"
start_check xterm-256color NO_COLOR=1
screen=$(pane_with_colours)
if grep -qE $'\e\\[([0-9;]*;)?[34][0-7]m' <<<"$screen"; then
    fail "colours are used although NO_COLOR is set"
fi
grep -qE $'\e\\[[0-9;]*7mBar 112' <<<"$screen" || fail "black on light grey is not drawn in reverse"
grep -qE $'\e\\[[0-9;]*1mBright 15 on 1' <<<"$screen" || fail "intensity is not drawn bold"
keys Q
expect_terminal_restored
