#!/usr/bin/env bash
# A window opened and closed leaves every cell, colour and attribute as a
# whole repaint of the same screen draws it: in colour, in monochrome
# (NO_COLOR) and with the terminal's line-drawing set (outside UTF-8).
source "$(dirname "$0")/lib.sh"
new_data_dir
start_shell 80 25

# Waits until two looks at the pane a moment apart agree, and prints it.
settled_pane() {
    local before now
    now=$(pane_with_colours)
    until [[ $now == "${before-}" ]]; do
        before=$now
        sleep 0.2
        now=$(pane_with_colours)
    done
    printf '%s' "$now"
}
# The foreground of a blank cannot be seen, and a terminal erasing cells
# leaves it at its default: the pane without the foregrounds, without
# colours and character sets that no cell follows, and whatever line tmux puts a colour on.
without_foregrounds() {
    sed -E $'s/\e\\[(3[0-9]|9[0-7])m//g' | tr -d '\n' | sed -E $'s/(\e\\[[0-9;]*m|\x0e|\x0f)+/\\n&/g' |
        sed -E $'/^(\e\\[[0-9;]*m|\x0e|\x0f)+$/d'
}
differs_from() { [[ $(pane_with_colours) != "$1" ]]; }
# The pane once the keys typed have changed it and it has settled again.
after_keys() {
    local before
    before=$(settled_pane)
    keys "$@"
    poll "the keys $* changed nothing" differs_from "$before"
    settled_pane
}
looks_like() { [[ $(pane_with_colours | without_foregrounds) == "$1" ]]; }
expect_like() {
    poll "$2" looks_like "$1" || {
        diff <(cat -v <<<"$1") <(pane_with_colours | without_foregrounds | cat -v)
        return 1
    }
}
# The program paints the whole screen again after a resize.
expect_as_repainted() {
    local written what=$2
    written=$(without_foregrounds <<<"$1")
    # Through the size notice, so that the window seen is the repaint.
    tm resize-window -t "$SESSION" -x 70 -y 25
    wait_for "Please enlarge it."
    tm resize-window -t "$SESSION" -x 80 -y 25
    poll "$what differs from its repaint" looks_like "$written" || {
        diff <(cat -v <<<"$written") <(pane_with_colours | without_foregrounds | cat -v)
        return 1
    }
}

for setting in "" "NO_COLOR=1" "LANG=C LC_ALL=C"; do
    type_line "env $setting $STARTER $(printf %q "$BREVANE")"
    wait_for "[ Main Menu ]" "Exit"
    main_menu=$(after_keys Down Down | without_foregrounds)
    keys Enter
    wait_for "Recall saved"
    expect_as_repainted "$(settled_pane)" "the opened window ($setting)"
    keys Escape
    expect_like "$main_menu" "the closed window left cells behind ($setting)"
    keys Enter
    wait_for "Recall saved"
    keys Escape
    expect_like "$main_menu" "the window closed after a repaint left cells behind ($setting)"
    after_keys Down Down >/dev/null
    keys Enter
    expect_terminal_restored
done
