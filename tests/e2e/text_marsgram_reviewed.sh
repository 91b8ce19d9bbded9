#!/usr/bin/env bash
# A TEXT MARSgram typed field by field, one item changed in the review, the
# finished text shown above the print menu and, after Esc, above the main
# menu; a second run keeps the values and Esc at its first question is the
# way back.
source "$(dirname "$0")/lib.sh"
new_data_dir
start_shell
start_brevane
wait_for_title_then_menu
keys Enter # Run TEXT MARSgrams from KEYBOARD
answer_text_fields "FORT LEONARD WOOD MISSOURI" 123456789 6195551234
wait_for "[ MARSgram Text ]" "10>"
type_line "hello mom"
wait_for " 1>  HELLO MOM"
keys -l "all is well"
keys C-z
wait_for "Message Info:" "(1) Date-Time Group: 221430Z DEC 26" \
    "(2) Station of Origin: NNN0ABC BOSTON" "(4) Origin: FORT LEONARD WOOD" "MISSOURI" \
    "(10) Zip:    12345-6789" "(11) Phone:  (619) 555-1234" \
    "Enter number of item to change, 0 or <CR> if all correct." "Enter Choice:"
type_line 5
answer "Enter ADDEE NAME" "JANE DOE"
wait_for "(5) Addee:   JANE DOE" "Enter Choice:"
type_line 0
wait_for "[ Brevane Editor ]" "Exit Editor"
keys Enter
wait_for "[ MARSgram Text ]" " 1>  HELLO MOM" " 2>  ALL IS WELL" "[ Print Menu ]"
keys Escape
wait_for "[ MARSgram Text ]" " 1>  HELLO MOM" "[ Main Menu ]"
wait_for_highlight "Run TEXT MARSgrams from KEYBOARD"
keys Enter
wait_for "Enter DATE-TIME GROUP"
keys Escape
wait_for "[ Main Menu ]"
wait_for_highlight "Run TEXT MARSgrams from KEYBOARD"
choose_exit
expect_terminal_restored
