#!/usr/bin/env bash
# A message loaded from a traffic file in a directory below the data
# directory: the file named in capitals, a missing one reported first, found by number, confirmed on the
# information screen, its text read, and the review loop reached.
source "$(dirname "$0")/lib.sh"
new_data_dir
mkdir -p "$DATA/runs"
printf '%s\r\n' "ZCZC AB123" "DE ABCD034" "R 221430Z DEC 26" \
    "FM SGT JOHN Q DOE FORT BRAGG NC/AAA1BBB" "TO M/M JOHN DOE" "12 ELM ST" \
    "SPRINGFIELD IL 62701" "217-555-1234" "BT" "UNCLAS" "HELLO MOM ALL IS WELL" "BT" \
    "NNNN" >"$DATA/runs/traffic.txt"
start_shell
start_brevane
wait_for_title_then_menu
keys Down Down
wait_for_highlight "Run MARSgrams from a FILE"
keys Enter
wait_for_highlight "Load MARSgram from saved traffic run"
keys Enter
answer "Enter the name of the MARSgram disk file" "runs/NONE.TXT"
wait_for "File runs/NONE.TXT not found!"
answer "Enter the name of the MARSgram disk file" "runs/TRAFFIC.TXT"
wait_for "[ Search for ]" "Message Number" "Date-Time Group" "Select new MARSGRAM disk file"
wait_for_highlight "Message Number"
keys Enter
answer "Enter Message Number as it appears on the MARSgram" "abcd034"
wait_for "(1) Date-Time Group: 221430Z DEC 26" "(2) Station of Origin: AAA1BBB" \
    "(3) Sender:  SGT JOHN Q DOE" "(4) Origin: FORT BRAGG NC" \
    "(5) Addee:   MR. & MRS. JOHN DOE" "(9) City:    SPRINGFIELD" "(10) Zip:    62701" \
    "(11) Phone:  217-555-1234" "Is this the correct MARSgram?"
keys y
wait_for "(7) TOR: " "Enter number of item to change, 0 or <CR> if all correct." "Enter Choice:"
type_line 0
wait_for "[ Brevane Editor ]"
wait_for "HELLO MOM ALL IS WELL"
keys Escape
wait_for "[ Main Menu ]" "HELLO MOM ALL IS WELL"
wait_for_highlight "Run MARSgrams from a FILE"
keys Down Down
wait_for_highlight "Exit"
keys Enter
expect_terminal_restored
