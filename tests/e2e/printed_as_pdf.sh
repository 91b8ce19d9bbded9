#!/usr/bin/env bash
# A typed TEXT MARSgram printed on plain paper by a printer that takes PDF
# (BREVANE_PRINTER=pdf:FILE, A4 paper): the file holds the two pages as
# one document, on A4, with the MARSgram's lines.
source "$(dirname "$0")/lib.sh"
for tool in pdfinfo pdftotext qpdf; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool (poppler-utils, qpdf) is not installed"
done
new_data_dir
printf '"\033x1","\033x0","\0334","\0335","\033W1","\033W0","\033-1","\033-0","\033w1","\033w0","","","\033@",1,1,1,-1\r\n' \
    >"$DATA/DEFPRNTR.PTR"
PRINTED="$WORK/printed.pdf"
start_shell
type_line "export BREVANE_PRINTER=$(printf %q "pdf:$PRINTED") BREVANE_PAPER=a4"
start_brevane
wait_for_title_then_menu
text_marsgram_to_print_menu "hello mom, all is well"
keys Down
wait_for_highlight "Pin-feed plain paper"
keys Enter
wait_for "Make sure printer is loaded with plain paper, ready, and on-line" "<CR> to continue"
keys Enter
wait_for "[ Print file copy? ]"
wait_for_highlight "No"
[[ ! -e $PRINTED ]] || fail "the document was there before the job ended"
keys Enter
wait_for "[ Main Menu ]"
choose_exit
expect_terminal_restored
checked=$(qpdf --check "$PRINTED" 2>&1) || fail "qpdf --check: $checked"
info=$(pdfinfo "$PRINTED") || fail "not a PDF: $(head -c 200 "$PRINTED" | cat -A)"
grep -q '^Pages: *2$' <<<"$info" || fail "pdfinfo: $info"
grep -q '^Page size: *595.* x 841.* (A4)$' <<<"$info" || fail "pdfinfo: $info"
text=$(pdftotext -layout "$PRINTED" -)
for line in "DEPARTMENT OF THE NAVY" "MARY DOE" "MESSAGE TEXT:" "HELLO MOM, ALL IS WELL" "SIGNED:"; do
    grep -qF "$line" <<<"$text" || fail "no \"$line\" in: $text"
done
