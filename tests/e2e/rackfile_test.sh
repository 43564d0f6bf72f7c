#!/usr/bin/env bash
# Saves a rack through the real main window and open/save dialog and compares
# the file's bytes with the rack file format; opens it again, waits for the
# rack to be rebuilt on the screen and saves it under a second name, which
# must give the same bytes. No other file may appear beside the two.
set -euo pipefail
source "$(dirname "$0")/virtualdisplay.sh"
source "$(dirname "$0")/driver.sh"
take_arguments "$@"

# The program starts in a folder of its own, so the dialog proposes that
# folder and the two files are all that may appear in it.
folder=$virtual_display_dir/racks
mkdir "$folder"
first=$folder/rack1.skw
second=$folder/rack2.skw

# On the 24U rack's base at 4330: the 3U UPS (model 3, kind 2) in a box 20
# twips less than its palette picture of 250, then the 8U server (model 0,
# kind 0) 20 twips above it.
ups=(6275 4100 1015 230)
server=(6275 3380 1015 700)

build_rack() {
  choose_rack 24
  click_palette 2
  for _ in 1 2 3; do next_model; done
  add_item 2 ups3u.png "${ups[@]}"
  add_item 0 cpu2.png "${server[@]}"
}

save_as() {
  choose_menu f a
  wait_for_window "Save File"
  enter_path "$1"
  press_save
  wait_for_window_gone "Save File"
}

expected=$virtual_display_dir/expected.skw
printf '"QNL Stackwright","Version 1","02"\r\n2\r\n24\r\n2,3\r\n0,0\r\n' >"$expected"

start_program "$program" "$folder"
build_rack
save_as "$first"
cmp "$expected" "$first"
echo "saved: $first"

# Nothing is unsaved after the save, so Open clears the rack without asking,
# and the rack that shows after the open is the one the file rebuilt.
box_cleared() { ! box_shows "$@"; }
choose_menu f o
wait_for_window "Open File"
wait_for "Open to clear the rack" box_cleared ups3u.png "${ups[@]}" 0
enter_path "$first"
press_open
wait_for_window_gone "Open File"
wait_for_box ups3u.png "${ups[@]}" 0
wait_for_box cpu2.png "${server[@]}" 0
echo "opened: $first"

save_as "$second"
cmp "$first" "$second"
echo "saved again, the same bytes: $second"

extra=$(find "$folder" -mindepth 1 ! -path "$first" ! -path "$second")
if [ -n "$extra" ]; then
  echo "other files beside the saved ones: $extra"
  exit 1
fi
kill -0 "$program_pid"
