#!/usr/bin/env bash
# Sets up, builds and starts QNL Stackwright.
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a display the toolkit can only abort, and only after the whole
# set-up and build; say so at once instead.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "QNL Stackwright needs a graphical session (X11 or Wayland): neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi
tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release --target stackwright
exec build/release/src/stackwright "$@"
