#!/usr/bin/env bash
# A first start in an empty directory: the warning, the whole main setup
# with a changed menu colour and display pause, the summary confirmed,
# then the main menu in the new menu colour; the next start finds the
# configuration complete and shows the title.
source "$(dirname "$0")/lib.sh"
# The warnings, the setup's pause and the summary's five samples of three
# seconds come to half a minute; a clock twenty times as fast sits through
# them in under two seconds.
fast_clock 20
new_data_dir
rm "$DATA/MARSGRAM.DAT"
start_shell
start_brevane
wait_for_shown "MARSGRAM.DAT non-existant or incomplete!"
wait_for "The MARS STATION CALL is <BLANK>"
type_line "NNN0ABC"
answer "The OPERATOR NAME is <BLANK>" "Jane Operator"
answer "The OP ADDRESS (first line) is: <BLANK>" "2 Harbor Dr"
answer "The OP ADDRESS (2nd line) is: <BLANK>" ""
answer "The OP'S CITY is <BLANK>" "San Diego"
answer "The OP'S STATE is <BLANK>" "CA"
answer "The OP'S ZIP CODE is <BLANK>" "92101"
answer "The OP'S PHONE NUMBER is <BLANK>" "555-0100"
answer "The current MARS operator TIME ZONE is <BLANK>." "PST"
answer "1>  Local time from computer's clock" "2"
answer "The current PATH for SAVED MARSgrams is:" "saved"
answer "The return address (Region HQ) Line 1 is: <BLANK>" "Region HQ"
answer "The return address Line 2 is: <BLANK>" "Line 2"
answer "The return address Line 3 is: <BLANK>" "Line 3"
answer "The return address Line 4 is: <BLANK>" ""
wait_for "Use up/down cursor to select option, left/right cursor to set colors." \
    "<Enter> when finished." "Alphanumeric Questions Windows"
# Menus: the first Right shows the sample, the next ones make 7 into 31,
# white on blue.
keys Down Down Down
for _ in $(seq 25); do keys Right; done
keys Enter
answer "What is the new delay value (<Enter> = No change)?" "1"
wait_for "MARS CALL: NNN0ABC" "Op's NAME: Jane Operator" \
    "Op's CITY, STATE, ZIP:      San Diego CA 92101" \
    "Op's TIME ZONE is PST; the TOR will be printed in GMT." \
    "The directory for saved MARSgrams is saved/" \
    "The value you have selected for the DELAY is  1 ."
answer "Is this correct (Y or N)?" "Y"
wait_for "[ Main Menu ]" "${MAIN_MENU_ITEMS[@]}"
wait_for_highlight "Run TEXT MARSgrams from KEYBOARD"
# The menu frame is drawn white on blue now (background 44).
pane_with_colours | grep -E $'\e\\[[0-9;]*44m[^\e]*\\[ Main Menu \\]' >/dev/null ||
    fail "the main menu is not in the new menu colour"
expected='"NNN0ABC","Jane Operator","2 Harbor Dr","","San Diego","CA","92101","555-0100","PST",2,"saved/","Region HQ","Line 2","Line 3","",7,7,7,31,7,7,7,1'
[[ $(tr -d '\r' <"$DATA/MARSGRAM.DAT") == "$expected" ]] ||
    fail "MARSGRAM.DAT holds: $(cat -A "$DATA/MARSGRAM.DAT")"
choose_exit
expect_terminal_restored
# The title stays for the display pause, one second of the real clock.
normal_clock
start_brevane
wait_for_title_then_menu
choose_exit
expect_terminal_restored
