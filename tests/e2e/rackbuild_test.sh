#!/usr/bin/env bash
# Builds a rack through the real main window as a user does: chooses 44U and
# double-clicks the server's palette picture. Checks on the screen that the
# 44U rack drawing shows and that, once the server has flown in, its box stands
# at its place on the rack's base showing the server's picture.
set -euo pipefail
source "$(dirname "$0")/virtualdisplay.sh"
source "$(dirname "$0")/driver.sh"
take_arguments "$@"

# The rack drawing (a box with a border) as the 44U choice places it, and the
# first server's box (no border), 20 twips less than its 8U palette picture,
# on the 44U rack's base at 4370.
rack=(6150 390 1245 4215)
server=(6250 3670 1015 700)

start_program "$program"
choose_rack 44
wait_for_box rack44.png "${rack[@]}" 1
if box_shows cpu2.png "${server[@]}" 0 >/dev/null; then
  echo "the server's picture shows in the rack before any item was added"
  exit 1
fi

add_item 0 cpu2.png "${server[@]}"
# The drawing above the server is still the rack's.
rack_above_server=("${rack[0]}" "${rack[1]}" "${rack[2]}" $((server[1] - rack[1])))
box_shows rack44.png "${rack_above_server[@]}" 1
kill -0 "$program_pid"
echo "the 44U rack shows the server at its place"
