#!/usr/bin/env bash
# A TEXT MARSgram whose text holds a stray word and an ARL reference: the
# operator deletes the word in the editor and leaves it, the reference is
# replaced by its wording, and the summary counts it before the text is
# shown above the main menu.
source "$(dirname "$0")/lib.sh"
new_data_dir
start_shell 80 24
start_brevane
wait_for_title_then_menu
keys Enter # Run TEXT MARSgrams from KEYBOARD
answer_text_fields "FORT LEONARD WOOD" 123456789 6195551234
wait_for "[ MARSgram Text ]" "10>"
keys -l "hello mom junk arl 64"
keys C-z
wait_for "Enter number of item to change, 0 or <CR> if all correct." "Enter Choice:"
type_line 0
wait_for "[ Brevane Editor ]" "Delete text" "Exit Editor" " 1>  HELLO MOM JUNK ARL 64"
keys Down Enter # Delete text
answer "Delete FROM what LINE number?" 1
wait_for "Delete FROM what WORD?" "1     2   3    4   5" "HELLO MOM JUNK ARL 64"
type_line 3
answer "Delete TO what LINE?" ""
answer "Delete THRU what WORD?" ""
wait_for "[ Brevane Editor ]" " 1>  HELLO MOM ARL 64"
keys Enter # Exit Editor
wait_for " 1  NMAT or ARL texts successfully replaced" \
    " 1  places in the text are known to need additional editing" \
    "Type 'E'<CR> for additional edit, <CR> to continue" \
    " 1>  HELLO MOM ARRIVED SAFELY AT ?????."
keys Enter
wait_for "[ MARSgram Text ]" " 1>  HELLO MOM ARRIVED SAFELY AT ?????." "[ Print Menu ]"
keys Escape # the print menu: back to the main menu
wait_for "[ MARSgram Text ]" " 1>  HELLO MOM ARRIVED SAFELY AT ?????." "[ Main Menu ]"
choose_exit
expect_terminal_restored
