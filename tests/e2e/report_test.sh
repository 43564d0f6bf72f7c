#!/usr/bin/env bash
# Builds a small rack through the real main window (24U, a UPS and a server
# above it), runs Rack, Report Rack from the keyboard and checks that the item,
# message and graphical report windows appear, shown on the screen.
set -euo pipefail
source "$(dirname "$0")/virtualdisplay.sh"
source "$(dirname "$0")/driver.sh"
take_arguments "$@"

# On the 24U rack's base at 4330: the UPS's 5U box, then the 8U server's box
# 20 twips above it.
ups=(6275 3900 1015 430)
server=(6275 3180 1015 700)

start_program "$program"
choose_rack 24
add_item 2 ups5u.png "${ups[@]}"
add_item 0 cpu2.png "${server[@]}"

choose_menu r r
for caption in "Item Report" "Message Report" "Graphical Report"; do
  wait_for_window "$caption"
  echo "shown: $caption"
done
kill -0 "$program_pid"
