#!/usr/bin/env bash
# Started without a terminal, the program says so and ends with status 1.
source "$(dirname "$0")/lib.sh"
new_data_dir
status=0
(cd "$DATA" && "$BREVANE" </dev/null >"$WORK/out" 2>"$WORK/err") || status=$?
[[ $status == 1 ]] || {
    echo "FAIL: exit status $status without a terminal, expected 1"
    exit 1
}
grep -qF "must be started in a terminal" "$WORK/err" || {
    echo "FAIL: no message without a terminal: $(cat "$WORK/err")"
    exit 1
}
