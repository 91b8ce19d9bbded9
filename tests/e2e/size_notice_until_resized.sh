#!/usr/bin/env bash
# A terminal that is too small shows a notice, and keys typed at it are
# not acted on unseen; the menu appears once the terminal is large enough.
source "$(dirname "$0")/lib.sh"
new_data_dir
start_shell 60 20
start_brevane
wait_for "needs a terminal of 80 x 24;" "this one is 60 x 20." "Please enlarge it."
# Keys at the notice change nothing on the screen, so the wait is for the
# program to have read them: four arrows of three bytes and the Enter.
typed_from=$(bytes_read)
keys Down Down Down Down Enter # this would be Exit
wait_for_read $((typed_from + 4 * 3 + 1))
tm resize-window -t "$SESSION" -x 80 -y 24
wait_for "[ Main Menu ]" "Exit"
wait_for_highlight "Run TEXT MARSgrams from KEYBOARD"
choose_exit
expect_terminal_restored
