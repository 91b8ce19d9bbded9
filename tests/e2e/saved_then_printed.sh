#!/usr/bin/env bash
# A typed TEXT MARSgram saved from the print menu, recalled through the
# directory of saved MARSgrams, and printed on plain paper to the file that
# BREVANE_PRINTER names; the saved file and the printed bytes are checked.
source "$(dirname "$0")/lib.sh"
new_data_dir
# A printer whose codes are readable, so the printed bytes show them.
printf '"<LQ1>","<LQ0>","","","","","","","","","","","<RESET>",1,1,1,-1\r\n' \
    >"$DATA/DEFPRNTR.PTR"
PRINTED="$WORK/printed.prn"
start_shell
type_line "export BREVANE_PRINTER=$(printf %q "$PRINTED")"
start_brevane
wait_for_title_then_menu
text_marsgram_to_print_menu "hello mom, all is well"
keys Down Down
wait_for_highlight "Save MARSgram to file"
keys Enter
wait_for "MARSgram saved as MG001.TXT"
wait_for "[ Main Menu ]"
grep -q '^"221430Z DEC 26",".*","SGT JOHN DOE","FORT BRAGG NC","","NNN0ABC BOSTON","MARY DOE","12 ELM ST","","SPRINGFIELD","62701","(217) 555-1234","HELLO MOM, ALL IS WELL","","","","","","","","",""'$'\r''$' \
    "$DATA/MG001.TXT" || fail "MG001.TXT holds $(cat -A "$DATA/MG001.TXT")"

keys Down Down
wait_for_highlight "Run MARSgrams from a FILE"
keys Enter
keys Up
wait_for_highlight "Recall saved MARSgram"
keys Enter
answer "What saved MARSgram (<CR> for directory, <ESC> for Main Menu)?" ""
wait_for "MG001.TXT" "1 saved MARSgram(s)" "Saved MARSgrams in " "<CR> to continue"
keys Enter
answer "What saved MARSgram (<CR> for directory, <ESC> for Main Menu)?" "mg001"
wait_for "Delete file MG001.TXT?" "(3) Sender:  SGT JOHN DOE"
wait_for_highlight "No"
keys Enter
answer "Enter number of item to change, 0 or <CR> if all correct." 0
wait_for "[ Brevane Editor ]" "Exit Editor"
keys Enter
wait_for "[ Print Menu ]"
wait_for_highlight "Save MARSgram to file" # the choice is remembered
keys Up
wait_for_highlight "Pin-feed plain paper"
keys Enter
wait_for "Make sure printer is loaded with plain paper, ready, and on-line" "<CR> to continue"
keys Enter
wait_for "[ Print file copy? ]"
wait_for_highlight "No"
keys Enter
wait_for "[ Main Menu ]"
wait_for_highlight "Run MARSgrams from a FILE"
keys Down Down
wait_for_highlight "Exit"
keys Enter
expect_terminal_restored
[[ -f "$DATA/MG001.TXT" ]] || fail "the recalled MARSgram was deleted"
# The plain-paper address page and text page, each ended by a form feed,
# then the reset code; the letter-quality code opens the address page.
[[ $(tr -cd '\f' <"$PRINTED" | wc -c) -eq 2 ]] || fail "printed: $(cat -A "$PRINTED")"
grep -q "MARY DOE" "$PRINTED" || fail "no addressee in: $(cat -A "$PRINTED")"
grep -q "HELLO MOM, ALL IS WELL" "$PRINTED" || fail "no text in: $(cat -A "$PRINTED")"
[[ $(tail -c 7 "$PRINTED") == "<RESET>" ]] || fail "printed ends: $(tail -c 20 "$PRINTED" | cat -A)"
grep -q "<LQ1>" "$PRINTED" || fail "no letter quality in: $(cat -A "$PRINTED")"
