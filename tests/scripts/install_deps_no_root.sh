#!/usr/bin/env bash
# scripts/install-deps as a user who is not root, on a machine where
# packages are missing. Without sudo it names the packages to install and
# ends with status 1, without trying apt-get; with sudo, apt-get runs
# quietly through it and is told it has no one to ask.
#   install_deps_no_root.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy the other user can read wherever the sources are: the script and
# the list it reads.
mkdir -p "$work/src/scripts" "$work/src/debian"
cp "$source_dir/scripts/install-deps" "$work/src/scripts/install-deps"
cp "$source_dir/debian/control" "$work/src/debian/control"
chmod -R a+rX "$work/src"

# A PATH of only the tools the script needs, so there is no sudo on it;
# dpkg-query says that nothing is installed.
mkdir "$work/bin"
for tool in bash env id grep dirname; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get was run" >&2\nexit 0\n' >"$work/bin/apt-get"
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get"
# A sudo that resets the environment, as sudo does, and notes what apt-get
# is given; it is put on the PATH for the second run only.
mkdir "$work/sudo"
cat >"$work/sudo/sudo" <<'SUDO'
#!/bin/sh
exec env -i PATH="$PATH" "$@"
SUDO
cat >"$work/sudo/apt-get" <<APT
#!/bin/sh
echo "apt-get \$* DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-}" >>"$work/apt.log"
APT
chmod 755 "$work/sudo/sudo" "$work/sudo/apt-get"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
status=0
"${as_user[@]}" env -i PATH="$work/bin" bash "$work/src/scripts/install-deps" \
  >"$work/out" 2>"$work/error" || status=$?

fail() {
  echo "FAILED: $1"
  echo "--- output:"; cat "$work/out"
  echo "--- error output:"; cat "$work/error"
  exit 1
}
[ "$status" -eq 1 ] || fail "status $status, not 1"
[ ! -s "$work/out" ] || fail "it wrote to the standard output"
grep -q '^Missing packages: g++ make cmake .*libncurses-dev' "$work/error" || fail "no list of packages"
grep -q 'needs root or sudo' "$work/error" || fail "no word of root or sudo"
grep -q '^  apt-get install --no-install-recommends g++ ' "$work/error" ||
  fail "no command to run as root"
if grep -q -e 'apt-get was run' -e 'command not found' "$work/error"; then
  fail "it went on without root"
fi

: >"$work/apt.log"
chmod 666 "$work/apt.log"
"${as_user[@]}" env -i PATH="$work/sudo:$work/bin" bash "$work/src/scripts/install-deps" \
  >"$work/out" 2>"$work/error" || fail "it failed with sudo on the PATH"
grep -q '^apt-get -qq update DEBIAN_FRONTEND=noninteractive$' "$work/apt.log" ||
  fail "apt-get update not quiet or not told it is unattended: $(cat "$work/apt.log")"
grep -q '^apt-get -qq .*install -y --no-install-recommends g++ .* DEBIAN_FRONTEND=noninteractive$' \
  "$work/apt.log" ||
  fail "apt-get install not quiet or not told it is unattended: $(cat "$work/apt.log")"
echo "install-deps: without sudo status 1 and the list; through sudo quiet and unattended"
