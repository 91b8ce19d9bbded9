#!/usr/bin/env bash
# Every code page 437 character shows as its Unicode form, and the PC
# colours, intensity and blink reach the terminal.
source "$(dirname "$0")/lib.sh"
start_check
wait_for "◄════" "║ Frame style 5 ┌─┬─┐ ░▒▓█" "╚════" "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼" \
    "ÇüéâäàåçêëèïîìÄÅ" "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■"
screen=$(pane_with_colours)
grep -qE $'\e\\[[0-9;]*30m\e\\[[0-9;]*47mBar 112' <<<"$screen" ||
    fail "black on light grey is not drawn as such"
grep -qE $'\e\\[[0-9;]*97m\e\\[[0-9;]*44mBright 15 on 1' <<<"$screen" ||
    fail "bright white on blue is not drawn as such"
grep -qE $'\e\\[[0-9;]*5m[^\e]*(\e\\[[0-9;]*m)*Blinking 14' <<<"$screen" ||
    fail "blinking text does not blink"
keys Q
expect_terminal_restored
