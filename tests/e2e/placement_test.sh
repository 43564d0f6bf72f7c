#!/usr/bin/env bash
# Starts the real program under a window manager that draws frames and title
# bars, and checks from outside that the main window's client area below its
# menu bar stands at 315, 810 twips (21, 54 pixels) on the screen, with the
# frame and title bar around the window, outside that area.
set -euo pipefail
program=${1:?usage: placement_test.sh PROGRAM}
source "$(dirname "$0")/virtualdisplay.sh"
source "$(dirname "$0")/driver.sh"

# The client area below the menu bar: 7575 x 6255 twips at 315, 810.
client_left=21
client_top=54
client_width=505
client_height=417

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

parent_of() {
  xwininfo -id "$1" -children | awk '/Parent window id:/ {print $4}'
}

root_id() {
  xwininfo -root | awk '/Window id:/ {print $4}'
}

# Shown inside a frame: reparented by the window manager and mapped with it.
framed_and_shown() {
  [ "$(parent_of "$1")" != "$(root_id)" ] && xwininfo -id "$1" | grep -q 'IsViewable'
}

# Prints the left, top, width and height of a window on the screen, in pixels.
screen_geometry() {
  xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
    /^ *Width/ {w = $2} /^ *Height/ {h = $2}
    END {print x + 0, y + 0, w + 0, h + 0}'
}

openbox &
background_pids+=($!)
wait_for "the window manager" window_manager_running

start_program "$program"
id=$(window_id "$main_caption")
wait_for "the window manager to frame and show the main window" framed_and_shown "$id"

read -r x y width height < <(screen_geometry "$id")
read -r fx fy fwidth fheight < <(screen_geometry "$(parent_of "$id")")
echo "window ${width}x${height} at $x,$y; frame ${fwidth}x${fheight} at $fx,$fy"

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
# The menu bar lies inside the window above the client area, so the client
# area's top is the window's bottom less the client area's height.
[ "$x" -eq "$client_left" ] || fail "client area left is $x, not $client_left"
[ $((y + height - client_height)) -eq "$client_top" ] ||
  fail "client area top is $((y + height - client_height)), not $client_top"
[ "$width" -eq "$client_width" ] || fail "client area width is $width, not $client_width"
[ "$height" -gt "$client_height" ] || fail "no menu bar above the client area"
[ "$fy" -lt "$y" ] || fail "no title bar above the window"
[ "$fx" -le "$x" ] && [ $((fx + fwidth)) -ge $((x + width)) ] &&
  [ $((fy + fheight)) -ge $((y + height)) ] || fail "the frame does not go around the window"
kill -0 "$program_pid" || fail "the program ended"
exit "$failed"
