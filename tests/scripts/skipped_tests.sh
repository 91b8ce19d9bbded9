#!/usr/bin/env bash
# scripts/skipped-tests on a ctest report holding a skipped GoogleTest
# test, a skipped end-to-end script and a test that ran: the two skipped
# ones listed with their reasons, the one that ran not at all.
#   skipped_tests.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
here=$(dirname "$0")
expected="Skipped, and why:
  PrintQueue.RawJobs: no print system of the test's own: /usr/sbin/cupsd is not installed
  e2e.keys_normal_keypad: no terminfo entry for \"linux\""
listed=$("$source_dir/scripts/skipped-tests" "$here/skipped_tests.xml")
if [ "$listed" != "$expected" ]; then
  printf 'FAILED: listed\n%s\nnot\n%s\n' "$listed" "$expected"
  exit 1
fi
[ -z "$("$source_dir/scripts/skipped-tests" /nonexistent.xml)" ] || {
  echo "FAILED: a missing report listed something"
  exit 1
}
