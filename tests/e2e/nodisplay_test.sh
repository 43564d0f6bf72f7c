#!/usr/bin/env bash
# Without a graphical session the start script says so in one line and fails
# before it sets anything up or builds.
set -euo pipefail
script=${1:?usage: nodisplay_test.sh RUN_PROGRAM_SCRIPT}
set +e
said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$script" 2>&1)
status=$?
set -e
[ "$status" -ne 0 ] || { echo "it went on without a display"; exit 1; }
[ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] || { echo "more than one line: $said"; exit 1; }
case "$said" in
  *"needs a graphical session"*) echo "refused: $said" ;;
  *) echo "unexpected: $said"; exit 1 ;;
esac
