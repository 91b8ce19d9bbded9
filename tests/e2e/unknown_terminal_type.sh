#!/usr/bin/env bash
# A terminal type without a terminfo entry is reported, with status 1.
source "$(dirname "$0")/lib.sh"
new_data_dir
start_shell
type_line "TERM=no-such-terminal $(printf %q "$BREVANE"); echo \"E2E-RC \$?\""
wait_for "cannot use the terminal type"
wait_for_line "E2E-RC 1"
