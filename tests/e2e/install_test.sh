#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that a desktop can start
# the program from its menu: the program without its debug information, a valid
# desktop entry naming it and its icon.
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" --strip >/dev/null
entry=$prefix/share/applications/stackwright.desktop
for file in "$prefix/bin/stackwright" "$entry" "$prefix/share/icons/hicolor/32x32/apps/stackwright.png"; do
  [ -e "$file" ] || { echo "not installed: $file"; exit 1; }
done
[ -x "$prefix/bin/stackwright" ] || { echo "the program is not executable"; exit 1; }
sections=$(readelf -S "$prefix/bin/stackwright")
if grep -q '\.debug_info' <<<"$sections"; then
  echo "the program is installed with its debug information"; exit 1
fi
desktop-file-validate "$entry"
grep -qx "Exec=stackwright" "$entry"
grep -qx "Icon=stackwright" "$entry"
echo "installed: program, desktop entry and icon"
