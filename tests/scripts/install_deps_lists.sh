#!/usr/bin/env bash
# The lists scripts/install-deps --list gives for each command, read from
# a debian/control that uses every form of Build-Depends entry: versions,
# architectures, alternatives, a qualifier, build profiles, an entry on the
# field's own line; and a field after it that is not read.
#   install_deps_lists.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/debian"
cp "$source_dir/scripts/install-deps" "$work/scripts/"
cat >"$work/debian/control" <<'CONTROL'
Source: example
Build-Depends: debhelper-compat (= 13),
 cmake (>= 3.20) [amd64 arm64],
 libfirst-dev | libsecond-dev,
 python3:native,
 libgtest-dev <!nocheck>,
 tmux (>= 3) <!nocheck>,
Build-Depends-Indep: not-read
Standards-Version: 4.6.2

Package: example
Depends: not-read-either
CONTROL

failed=0
expect() {
  local mode=$1 expected=$2 listed
  listed=$(bash "$work/scripts/install-deps" --list $mode | tr '\n' ' ')
  if [ "$listed" != "$expected" ]; then
    echo "FAILED: --list $mode gave \"$listed\", not \"$expected\""
    failed=1
  fi
}
expect "" "g++ make cmake libfirst-dev python3 "
expect --test "g++ make cmake libfirst-dev python3 libgtest-dev tmux "
expect --package \
  "g++ make debhelper cmake libfirst-dev python3 libgtest-dev tmux build-essential lintian "
expect --lint "g++ make cmake libfirst-dev python3 clang clang-format clang-tidy "
status=0
bash "$work/scripts/install-deps" --list --unknown >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "FAILED: an unknown option gave status $status, not 2"; failed=1; }
exit "$failed"
