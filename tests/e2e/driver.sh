# shellcheck shell=bash
# Sourced by the end-to-end tests after virtualdisplay.sh: starts the program
# and drives it from outside as a user does, with the mouse and keyboard of
# the virtual display, finds its windows by caption and reads the screen.
#
# Places are given in twips as the windows are laid out; a window's client
# area stands at a fixed place on the screen (the main window's below its menu
# bar), 15 twips to a pixel. No window manager is needed: a click makes the
# clicked window the active one.
#
# A script that reads the screen takes the program, the helper that reads the
# screen and the folder of the program's pictures (take_arguments).

main_caption="QNL Stackwright Version 1.02"
main_client=(315 810)
dialog_client=(2565 3060)

take_arguments() {
  local usage
  usage="usage: $(basename "$0") PROGRAM SCREENMATCH PICTURES"
  program=${1:?$usage}
  screenmatch=${2:?$usage}
  pictures=${3:?$usage}
}

# Runs a check every 0.1 s until it passes, for at most 20 seconds, and ends
# the test when it never does or when the program ends meanwhile. The check's
# own output is shown only for its last try.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if "$@" >/dev/null 2>&1; then return 0; fi
    if [ -n "${program_pid:-}" ] && ! kill -0 "$program_pid" 2>/dev/null; then
      echo "the program ended while waiting for $what"
      exit 1
    fi
    sleep 0.1
  done
  "$@" || true
  echo "gave up waiting for $what"
  exit 1
}

# Starts PROGRAM in FOLDER (the current one if none) and waits for its main
# window to show.
start_program() {
  local program=$1 folder=${2:-.}
  (cd "$folder" && exec "$program") &
  program_pid=$!
  background_pids+=("$program_pid")
  wait_for_window "$main_caption"
}

# The id of the first window captioned exactly CAPTION, or nothing.
window_id() {
  xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | awk 'NR == 1 {print $1}'
}

window_shown() {
  local id
  id=$(window_id "$1")
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'
}

window_gone() { ! window_shown "$1"; }

wait_for_window() { wait_for "a window captioned \"$1\"" window_shown "$1"; }

wait_for_window_gone() { wait_for "the window \"$1\" to go" window_gone "$1"; }

# The screen pixel of a place in twips, rounded to the nearest as the program
# rounds its controls' places.
pixel() { echo $((($1 + 7) / 15)); }

# Clicks COUNT times (once if not given) the middle of a control at LEFT TOP
# WIDTH HEIGHT twips in a client area standing at ORIGIN_LEFT ORIGIN_TOP twips
# on the screen. Twice is a double-click.
click_in() {
  local origin_left=$1 origin_top=$2 left=$3 top=$4 width=$5 height=$6 count=${7:-1}
  xdotool mousemove "$(pixel $((origin_left + left + width / 2)))" \
    "$(pixel $((origin_top + top + height / 2)))" click --repeat "$count" --delay 100 1
}

click_main() { click_in "${main_client[@]}" "$@"; }

click_dialog() { click_in "${dialog_client[@]}" "$@"; }

# Qt's menus are windows that no window manager handles (override-redirect).
menu_shown() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
      xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && return 0
  done
  return 1
}

menu_gone() { ! menu_shown; }

# Chooses a menu item from the keyboard by the access keys of the menu and of
# the item. A click on the status panel, which does nothing else, makes the
# main window the active one first; its left end lies clear of the dialog.
choose_menu() {
  local menu=$1 item=$2
  click_main 0 5970 600 285
  xdotool key "alt+$menu"
  wait_for "the menu of Alt+$menu to open" menu_shown
  xdotool key "$item"
  wait_for "the menu to close" menu_gone
}

# Whether the screen shows the picture FILE (in the program's pictures) in a
# picture box at LEFT TOP WIDTH HEIGHT twips in the main window's client area:
# drawn 1:1 from the top-left inside the box's border (BORDER 1) or without
# one (BORDER 0), cut off where the box ends.
box_shows() {
  local file=$1 left=$2 top=$3 width=$4 height=$5 border=$6
  local x=$(($(pixel "${main_client[0]}") + $(pixel "$left") + border))
  local y=$(($(pixel "${main_client[1]}") + $(pixel "$top") + border))
  local inner_width=$(($(pixel $((left + width))) - $(pixel "$left") - 2 * border))
  local inner_height=$(($(pixel $((top + height))) - $(pixel "$top") - 2 * border))
  "$screenmatch" "$pictures/$file" "$x" "$y" 0 0 "$inner_width" "$inner_height"
}

wait_for_box() { wait_for "$1 at $2, $3 in the main window" box_shows "$@"; }

# The rack options in the 3D frame "Rack " and the palette pictures, whose
# tops never change; every palette picture is at least 120 twips high.
choose_rack() {
  case $1 in
    24) click_main $((30 + 510)) $((4860 + 210)) 255 255 ;;
    44) click_main $((30 + 930)) $((4860 + 210)) 255 255 ;;
  esac
}

palette_tops=(450 1230 1920 2460 3270 3450 3630 3960)

# Clicks palette picture KIND COUNT times: once selects its kind, twice adds it.
click_palette() { click_main 150 "${palette_tops[$1]}" 1035 120 "${2:-1}"; }

# Adds the shown model of palette picture KIND by a double-click and waits
# until it has flown in: its box, without a border, shows PICTURE at LEFT TOP
# WIDTH HEIGHT. An add is refused while another item flies.
add_item() {
  local kind=$1
  shift
  click_palette "$kind" 2
  wait_for_box "$@" 0
}

# The sub-item browser's right arrow, in "More Items" inside the attribute frame.
next_model() { click_main $((1410 + 2280 + 780)) $((30 + 1050 + 240)) 585 345; }

# Replaces the text of the open/save dialog's path box.
enter_path() {
  click_dialog 150 450 3165 315
  xdotool key ctrl+a
  xdotool type --delay 10 "$1"
}

# The dialog's Save button, or its Open button, which open mode puts in the
# Save button's place.
press_save() { click_dialog 3570 420 915 345; }
press_open() { click_dialog 3570 420 945 315; }
