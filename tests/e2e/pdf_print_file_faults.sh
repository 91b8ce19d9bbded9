#!/usr/bin/env bash
# The print file through the sheet feeder to a pdf: file on a full file
# system and on a read-only one (tmpfs, mounted in a mount namespace of the
# scenario's own): each run shows the printer fault with the system's
# reason as soon as the first page is written, never asks "Delete
# MARSGRAM.LIS?", and the print file stays.
source "$(dirname "$0")/lib.sh"
[[ $(id -u) -eq 0 ]] || skip "mounting a full or a read-only file system needs root"
command -v unshare >/dev/null 2>&1 || skip "unshare (util-linux) is not installed"
unshare -m true 2>/dev/null || skip "no mount namespace can be made here"
new_data_dir
record() {
    printf '"","","%s"' "$1"
    printf ',""%.0s' {1..19}
    printf '\r\n'
}
{ record "SGT ONE"; record "SGT TWO"; } >"$DATA/MARSGRAM.LIS"
cp "$DATA/MARSGRAM.LIS" "$WORK/kept.lis"
FULL="$WORK/full" READ_ONLY="$WORK/read-only"
mkdir -p "$FULL" "$READ_ONLY"
start_shell
# The mounts live and go with the namespace of this shell.
type_line "exec unshare -m --propagation private bash --norc --noprofile -i"
type_line "mount -t tmpfs -o size=64k tmpfs $(printf %q "$FULL") && mount -t tmpfs -o ro tmpfs $(printf %q "$READ_ONLY") && { head -c 64k /dev/zero >$(printf %q "$FULL/filler") 2>/dev/null; echo mounted; }"
wait_for_shown "mounted"
fast_clock 10
for target in "$FULL/run.pdf:No space left on device" "$READ_ONLY/run.pdf:Read-only file system"; do
    file=${target%%:*} reason=${target#*:}
    type_line "export BREVANE_PRINTER=$(printf %q "pdf:$file")"
    : >"$OUTPUT"
    print_the_print_file
    # The first page goes to the file as soon as it ends, and fails there.
    wait_for_shown "not ready!  Printing stopped."
    wait_for_shown "$reason"
    wait_for "[ Special Options ]"
    ! output_has "Delete MARSGRAM.LIS?" || fail "the delete question was asked after a failed job"
    keys Escape
    wait_for "[ Main Menu ]"
    exit_from_file_item
    wait_for_shell
    cmp -s "$DATA/MARSGRAM.LIS" "$WORK/kept.lis" || fail "the print file changed: $(cat -A "$DATA/MARSGRAM.LIS")"
    [[ ! -e $file ]] || fail "$file was left behind"
done
