#!/usr/bin/env bash
# Checks a Debian package of Brevane as an installed program: unpacks it
# into a temporary root and looks at its control fields and Depends, the
# program's links, the manual page, the documents and samples, then runs
# the package's own tests (debian/tests) on the unpacked program.
#   check_deb.sh DEB SOURCE_DIR
set -euo pipefail
deb=$1
source_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
upstream=${version%-*}
[ "$(field Package)" = brevane ] || fail "Package is \"$(field Package)\""
[ "$(field Section)" = hamradio ] || fail "Section is \"$(field Section)\""
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description"
depends=$(field Depends)
# The C++ library is linked as a shared library, as every Debian program's;
# the screen is written through terminfo alone, without curses.
for library in libtinfo6 libc6 zlib1g libstdc++6; do
  [[ $depends == *"$library"* ]] || fail "Depends \"$depends\" does not name $library"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/brevane
[ "$("$program" --version)" = "Brevane $upstream" ] || fail "--version: $("$program" --version)"
needed=$(readelf -d "$program" | grep NEEDED || true)
[[ $needed == *libstdc++.so.6* ]] || fail "the program does not link libstdc++ shared: $needed"
[[ $needed != *libhpdf* && $needed != *libpng* ]] || fail "the program links a PDF library: $needed"
file "$program" | grep -q ', stripped' || fail "the program is not stripped: $(file "$program")"

page=$root/usr/share/man/man1/brevane.1.gz
MANWIDTH=80 man --warnings -l "$page" >"$work/page" 2>"$work/page.errors" || fail "man -l"
[ ! -s "$work/page.errors" ] || { cat "$work/page.errors"; fail "the manual page has faults"; }
grep -q 'brevane - prepare, check, edit, store and print MARSgrams' "$work/page" ||
  fail "the manual page has no NAME line"
grep -q "Brevane $upstream" "$work/page" || fail "the manual page does not name version $upstream"
grep -qE "MIT +licence" "$work/page" || fail "the manual page does not name the licence"

doc=usr/share/doc/brevane
for file in "$doc/copyright" "$doc/changelog.Debian.gz" "$doc/changelog.gz" \
  usr/share/brevane/DEFPRNTR.PTR usr/share/brevane/PLAIN.PTR; do
  [ -s "$root/$file" ] || fail "no /$file"
done
[ -s "$root/$doc/README.md" ] || [ -s "$root/$doc/README.md.gz" ] || fail "no /$doc/README.md"
[ ! -e "$root/$doc/LICENSE" ] || fail "the licence is in /$doc/LICENSE as well as in copyright"
zcat "$root/$doc/changelog.Debian.gz" | head -1 | grep -q "^brevane ($version) " ||
  fail "the change log does not start with $version"

# A Tests: field may name several tests, apart by blanks.
# shellcheck disable=SC2013
for name in $(sed -n 's/^Tests: *//p' "$source_dir/debian/tests/control"); do
  test=$source_dir/debian/tests/$name
  mkdir "$work/$name"
  (cd "$source_dir" && PATH="$root/usr/bin:$PATH" AUTOPKGTEST_TMP="$work/$name" "$test") \
    >"$work/$name.log" 2>&1 || { cat "$work/$name.log"; fail "debian/tests/$name"; }
done
echo "$(basename "$deb"): Depends: $depends"
