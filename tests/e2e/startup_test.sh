#!/usr/bin/env bash
# Starts the real program on a virtual X server, waits for its main window to
# appear with its caption, and ends it. Set SCREENSHOT to a path to keep a
# picture of the screen.
set -euo pipefail
program=${1:?usage: startup_test.sh PROGRAM}
source "$(dirname "$0")/virtualdisplay.sh"

"$program" &
pid=$!
background_pids+=("$pid")

caption="QNL Stackwright Version 1.02"
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -qF "\"$caption\""; then
    if [ -n "${SCREENSHOT:-}" ] && command -v import >/dev/null; then
      sleep 1
      import -window root "$SCREENSHOT"
    fi
    kill -0 "$pid"
    echo "main window shown: $caption"
    exit 0
  fi
  kill -0 "$pid" || { echo "program ended before its window appeared"; exit 1; }
  sleep 0.2
done
echo "no window captioned \"$caption\" within 20 seconds"
exit 1
