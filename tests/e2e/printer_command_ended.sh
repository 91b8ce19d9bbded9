#!/usr/bin/env bash
# A printer command that does not answer: while the program waits for it the
# screen says that it is printing, and when the program is ended (TERM, HUP,
# INT, or Exit with something the command left running) the command ends
# with it. A command that fails names its reason under the warning.
source "$(dirname "$0")/lib.sh"
new_data_dir
printf '"<LQ1>","<LQ0>","","","","","","","","","<GET>","<EJECT>","<RESET>",1,1,1,-1\r\n' \
    >"$DATA/DEFPRNTR.PTR"
printf '"221430Z DEC 26","1430 22 DEC 26 PST","SGT JOHN DOE","FORT BRAGG NC","",'`
    `'"NNN0ABC BOSTON","MARY DOE","12 ELM ST","","SPRINGFIELD","62701","(217) 555-1234",'`
    `'"HELLO MOM","","","","","","","","",""\r\n' >"$DATA/MARSGRAM.LIS"
COMMAND_PID="$WORK/command.pid"
start_shell

command_gone() {
    local state
    state=$(cat "/proc/$(cat "$COMMAND_PID")/stat" 2>/dev/null) || return 0
    [[ $state == *") Z "* ]]
}

# The command takes the page and never ends.
# shellcheck disable=SC2016 # expanded by the printer command's shell
type_line 'export BREVANE_PRINTER='"'"'|echo $$ >'"$COMMAND_PID"'; exec sleep 77'"'"
for signal in TERM HUP INT; do
    rm -f "$COMMAND_PID"
    print_the_print_file
    wait_for "Printing MARSgram ..."
    if pane | grep -qF "Make sure printer"; then fail "the ready window is still shown"; fi
    [[ -s $COMMAND_PID ]] || fail "no printer command started"
    kill "-$signal" "$(cat "$PIDFILE")"
    expect_terminal_restored
    poll "the printer command outlived the program ($signal)" command_gone
done

# The command prints the page and leaves something running; Exit ends it.
rm -f "$COMMAND_PID"
# shellcheck disable=SC2016 # expanded by the printer command's shell
type_line 'export BREVANE_PRINTER='"'"'|cat >/dev/null; sleep 77 & echo $! >'"$COMMAND_PID""'"
print_the_print_file
wait_for "Finished with address side of MARSgram(s)."
keys Escape
wait_for "[ Main Menu ]"
[[ -s $COMMAND_PID ]] && ! command_gone || fail "nothing left running by the printer command"
exit_from_file_item
expect_terminal_restored
poll "what the printer command left running outlived the program" command_gone

# A queue that refuses the job: the warning says why.
type_line "export BREVANE_PRINTER='|cat >/dev/null; echo \"lp: No default destination.\" >&2'"
print_the_print_file
wait_for "not ready!  Printing stopped." "lp: No default destination."
wait_for "[ Special Options ]"
keys Escape
wait_for "[ Main Menu ]"
exit_from_file_item
expect_terminal_restored
