# Sourced by the end-to-end tests: starts a virtual X server of the script's
# own and points DISPLAY at it. Processes the script adds to background_pids
# end with it, and so does the server.
#
# Xvfb picks a free display number itself, so tests running at the same time
# never share a server (xvfb-run -a guesses a number and can lose the race).
# -noreset: a server that resets when its last client leaves drops any client
# that is still connecting, such as the program while a probe disconnects.

virtual_display_dir=$(mktemp -d)
background_pids=()
end_background() {
  kill "${background_pids[@]}" 2>/dev/null || true
  wait || true
  rm -rf "$virtual_display_dir"
}
trap end_background EXIT

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 \
  3>"$virtual_display_dir/display" 2>"$virtual_display_dir/log" &
background_pids+=($!)
# The number is written once the server takes connections.
for _ in $(seq 1 100); do
  grep -q . "$virtual_display_dir/display" && break
  kill -0 "${background_pids[0]}" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q . "$virtual_display_dir/display"; then
  echo "the virtual X server did not start:"
  cat "$virtual_display_dir/log"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$virtual_display_dir/display")"
unset XAUTHORITY QT_QPA_PLATFORM
# Qt wants a private runtime folder and complains without one.
export XDG_RUNTIME_DIR=$virtual_display_dir
