#!/usr/bin/env bash
# The list of a traffic file's messages: every message a row with the one
# sent again marked, the bar moved by End, Home and typing, the third
# message taken and refused (the list comes back on its row), taken again
# and confirmed into the review loop.
source "$(dirname "$0")/lib.sh"
new_data_dir
message() {
    printf '%s\r\n' "ZCZC" "DE $1" "R $2" "FM JOHN DOE NORFOLK/X" "TO $3" "12 ELM ST" \
        "$4 62701" "UNK" "UNCLAS" "TEXT OF $1" "BT" "NNNN"
}
{
    message ABCD034 "221430Z DEC 26" "M/M JOHN DOE" "SPRINGFIELD IL"
    message ABCD035 "231000Z DEC 26" "JANE SMITH" "DENVER CO"
    message ABCD036 "240800Z DEC 26" "AL ROE" "BOSTON MA"
    message ABCD034 "221430Z DEC 26" "M/M JOHN DOE" "SPRINGFIELD IL"
} >"$DATA/traffic.txt"
start_shell
start_brevane
wait_for_title_then_menu
keys Down Down
wait_for_highlight "Run MARSgrams from a FILE"
keys Enter
wait_for_highlight "Load MARSgram from saved traffic run"
keys Enter
answer "Enter the name of the MARSgram disk file" "TRAFFIC.TXT"
wait_for "[ Search for ]" "List of messages"
keys Up
wait_for_highlight "List of messages"
keys Enter
wait_for "[ Messages in TRAFFIC.TXT ]" "Number  Date-Time Group Addressee" \
    "ABCD034 221430Z DEC 26  MR. & MRS. JOHN DOE   SPRINGFIELD" \
    "ABCD036 240800Z DEC 26  AL ROE                BOSTON" \
    "ABCD034 221430Z DEC 26  MR. & MRS. JOHN DOE   SPRINGFIELD     REPEAT" "1 of 4"
keys End
wait_for "4 of 4"
keys Home
wait_for "1 of 4"
keys 2 4
wait_for "3 of 4" "Find: 24"
wait_for_highlight "ABCD036 240800Z DEC 26"
keys Enter
wait_for "(5) Addee:   AL ROE" "(9) City:    BOSTON" "Is this the correct MARSgram?"
keys n
wait_for "[ Messages in TRAFFIC.TXT ]" "3 of 4"
keys Enter
wait_for "(5) Addee:   AL ROE" "Is this the correct MARSgram?"
keys y
wait_for "Enter number of item to change, 0 or <CR> if all correct." "Enter Choice:"
keys Escape
wait_for "[ Main Menu ]"
wait_for_highlight "Run MARSgrams from a FILE"
keys Down Down
wait_for_highlight "Exit"
keys Enter
expect_terminal_restored
