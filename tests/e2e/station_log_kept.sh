#!/usr/bin/env bash
# A message of a traffic file taken from the list and printed to the file
# that BREVANE_PRINTER names, then taken again: the warning names the
# print; saved, it is marked in the list, and the station log's screen
# shows both entries and brings the printed MARSgram back to the review.
source "$(dirname "$0")/lib.sh"
new_data_dir
printf '%s\r\n' "DE ABCD034" "R 221430Z DEC 26" "FM SGT JOHN Q DOE FORT BRAGG NC/AAA1BBB" \
    "TO MARY DOE" "12 ELM ST" "SPRINGFIELD IL 62701" "UNCLAS" "FIRST" "NNNN" \
    "DE ABCD035" "R 231000Z DEC 26" "FM JOHN DOE NORFOLK/X" "TO AL ROE" "4 OAK AVE" \
    "BOSTON MA 02101" "UNCLAS" "SECOND" "NNNN" >"$DATA/traffic.txt"
PRINTED="$WORK/printed.prn"
start_shell
type_line "export BREVANE_PRINTER=$(printf %q "$PRINTED")"
fast_clock 10
start_brevane
wait_for "[ Main Menu ]"

# From the main menu to the list of messages, the bar on the second.
to_second_message() {
    keys Down Down
    wait_for_highlight "Run MARSgrams from a FILE"
    keys Enter
    wait_for_highlight "Load MARSgram from saved traffic run"
    keys Enter
}
to_second_message
answer "Enter the name of the MARSgram disk file" "traffic.txt"
wait_for "[ Search for ]" "List of messages"
keys Up
wait_for_highlight "List of messages"
keys Enter
wait_for "[ Messages in traffic.txt ]" "ABCD035 231000Z DEC 26  AL ROE"
keys Down Enter
wait_for "(5) Addee:   AL ROE" "Is this the correct MARSgram?"
keys y
answer "Enter number of item to change, 0 or <CR> if all correct." 0
wait_for "[ Brevane Editor ]" "Exit Editor"
keys Enter
wait_for "[ Print Menu ]"
keys Enter
wait_for "Print address side of MARSgram form first." "<CR> to continue"
keys Enter
wait_for "Finished with address side of MARSgram(s)." "<CR> to continue"
keys Enter
wait_for "[ Print file copy? ]"
keys Enter
wait_for "[ Main Menu ]"
grep -q "AL ROE" "$PRINTED" || fail "nothing printed: $(cat -A "$PRINTED")"

keys Enter
wait_for_highlight "Load MARSgram from saved traffic run"
keys Enter
wait_for_highlight "List of messages"
keys Enter
wait_for "ABCD035 231000Z DEC 26  AL ROE                BOSTON          PRINTED"
keys Down Enter
wait_for "Message ABCD035 231000Z DEC 26 was handled before:" "PRINTED FORM $PRINTED" \
    "Is this the correct MARSgram?"
keys y
answer "Enter number of item to change, 0 or <CR> if all correct." 0
wait_for "[ Brevane Editor ]" "Exit Editor"
keys Enter
wait_for "[ Print Menu ]"
keys Down Down
wait_for_highlight "Save MARSgram to file"
keys Enter
wait_for "[ Main Menu ]"

keys Enter
wait_for_highlight "Load MARSgram from saved traffic run"
keys Enter
wait_for_highlight "List of messages"
keys Enter
wait_for "ABCD035 231000Z DEC 26  AL ROE                BOSTON          SAVED"
keys Escape
wait_for "[ Search for ]"
keys Escape
wait_for "[ Main Menu ]"
keys Enter
wait_for_highlight "Load MARSgram from saved traffic run"
keys Down Down
wait_for_highlight "Station log"
keys Enter
wait_for "[ Station log MARSGRAM.LOG ]" "SAVED            ABCD035 231000Z DEC 26 AL ROE      MG001.TXT" \
    "PRINTED FORM     ABCD035" ": 1 printed, 1 saved, 0 appended"
keys Down Enter
answer "Enter number of item to change, 0 or <CR> if all correct." ""
wait_for "[ Brevane Editor ]" "SECOND"
keys Escape
wait_for "[ Main Menu ]"
wait_for_highlight "Run MARSgrams from a FILE"
keys Down Down
wait_for_highlight "Exit"
keys Enter
expect_terminal_restored
[[ $(grep -c . "$DATA/MARSGRAM.LOG") -eq 2 ]] || fail "the log holds: $(cat -A "$DATA/MARSGRAM.LOG")"
