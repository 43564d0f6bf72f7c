#!/usr/bin/env bash
# Starts the real program on a virtual X server, waits for its main window to
# appear with its caption, and ends it. Set SCREENSHOT to a path to keep a
# picture of the screen.
set -euo pipefail
program=${1:?usage: startup_test.sh PROGRAM}
source "$(dirname "$0")/virtualdisplay.sh"
source "$(dirname "$0")/driver.sh"

start_program "$program"
if [ -n "${SCREENSHOT:-}" ] && command -v import >/dev/null; then
  sleep 1
  import -window root "$SCREENSHOT"
fi
kill -0 "$program_pid"
echo "main window shown: $main_caption"
