#!/usr/bin/env bash
# Start-up of the real binary in a real terminal (tmux, 80 x 24): the time
# from the start of the process to the title window on the screen, and the
# peak memory of the whole run (start-up, main menu, Exit). Prints figures;
# no targets.
#
#   bench/startup_terminal.sh path/to/brevane [runs]
#
# The screen is polled with capture-pane, so a time is good to a few
# milliseconds; the peak memory is the "Maximum resident set size" that
# /usr/bin/time -v reports.
set -u

if [[ $# -lt 1 || ! -x $1 ]]; then
    echo "usage: $0 path/to/brevane [runs]" >&2
    exit 2
fi
BREVANE=$(realpath "$1")
RUNS=${2:-5}
for tool in tmux /usr/bin/time; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "not measured: $tool is not installed"
        exit 0
    }
done

export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color
unset NO_COLOR BREVANE_PRINTER TMUX
WORK=$(mktemp -d "${TMPDIR:-/tmp}/brevane-bench.XXXXXX")
SOCKET="$WORK/tmux.socket"
tm() { tmux -S "$SOCKET" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT

# The standard MARSGRAM.DAT that the tests start from.
cp "$(dirname "$0")/../tests/support/MARSGRAM.DAT" "$WORK/MARSGRAM.DAT"
# The start time is taken by the process that then becomes brevane.
cat >"$WORK/start" <<EOF
#!/usr/bin/env bash
date +%s%N >"$WORK/started"
exec /usr/bin/time -v -o "$WORK/time.txt" $(printf %q "$BREVANE")
EOF
chmod +x "$WORK/start"

now_ns() { date +%s%N; }
pane_shows() { tm capture-pane -p -t bench | grep -qF -- "$1"; }
wait_until_shown() {
    local deadline=$((SECONDS + 10))
    until pane_shows "$1"; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.002
    done
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

startups=()
peaks=()
for ((run = 1; run <= RUNS; run++)); do
    rm -f "$WORK/started" "$WORK/time.txt"
    tm new-session -d -s bench -x 80 -y 24 -c "$WORK" "$WORK/start; sleep 60"
    if ! wait_until_shown "Version 2.3"; then
        echo "run $run: the title window never appeared"
        tm capture-pane -p -t bench
        exit 1
    fi
    shown=$(now_ns)
    startups+=($(((shown - $(cat "$WORK/started")) / 1000000)))
    wait_until_shown "[ Main Menu ]" || exit 1
    tm send-keys -t bench Down Down Down Down Enter
    deadline=$((SECONDS + 10))
    until grep -q "Maximum resident" "$WORK/time.txt" 2>/dev/null; do
        ((SECONDS >= deadline)) && {
            echo "run $run: the program did not end"
            exit 1
        }
        sleep 0.01
    done
    peaks+=($(awk -F': ' '/Maximum resident set size/ { print $2 }' "$WORK/time.txt"))
    tm kill-server >/dev/null 2>&1
done

echo "real binary in tmux 80 x 24, $RUNS runs"
echo "  start of process to title window on screen: median $(printf '%s\n' "${startups[@]}" | median) ms (runs: ${startups[*]} ms)"
echo "  peak resident memory: median $(printf '%s\n' "${peaks[@]}" | median) KiB (runs: ${peaks[*]} KiB)"
