#!/usr/bin/env bash
# Makes the Debian package of a build folder in a directory of its own,
# unpacks it into a temporary root and checks it as an installed program:
# its name, control fields and Depends, the program answering --version
# and --help, the manual page reading cleanly, the documents and samples.
#   check_deb.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$work/out/brevane_${version}-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brevane ] || fail "Package is \"$(field Package)\""
[ "$(field Version)" = "$version-1" ] || fail "Version is \"$(field Version)\""
for name in Section Maintainer; do
  [ -n "$(field "$name")" ] || fail "no $name"
done
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description"
depends=$(field Depends)
for library in libncursesw6 libtinfo6 libc6 zlib1g; do
  [[ $depends == *"$library"* ]] || fail "Depends \"$depends\" does not name $library"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/brevane
[ "$("$program" --version)" = "Brevane $version" ] || fail "--version: $("$program" --version)"
needed=$(readelf -d "$program" | grep NEEDED || true)
[[ $needed != *libhpdf* && $needed != *libpng* ]] ||
  fail "the program links a PDF library: $needed"
"$program" --help | head -1 | grep -q '^Usage: brevane' || fail "--help gives no usage"
file "$program" | grep -q ', stripped' || fail "the program is not stripped: $(file "$program")"

page=$root/usr/share/man/man1/brevane.1.gz
MANWIDTH=80 man --warnings -l "$page" >"$work/page" 2>"$work/page.errors" || fail "man -l"
[ ! -s "$work/page.errors" ] || { cat "$work/page.errors"; fail "the manual page has faults"; }
grep -q 'brevane - prepare, check, edit, store and print MARSgrams' "$work/page" ||
  fail "the manual page has no NAME line"
grep -q "Brevane $version" "$work/page" || fail "the manual page does not name version $version"

for file in usr/share/doc/brevane/README.md usr/share/doc/brevane/copyright \
  usr/share/doc/brevane/changelog.Debian.gz usr/share/brevane/DEFPRNTR.PTR \
  usr/share/brevane/PLAIN.PTR; do
  [ -s "$root/$file" ] || fail "no /$file"
done
zcat "$root/usr/share/doc/brevane/changelog.Debian.gz" | head -1 |
  grep -q "^brevane ($version-1) " || fail "the change log does not start with $version-1"
echo "$(basename "$deb"): Depends: $depends"
