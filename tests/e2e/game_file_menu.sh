#!/usr/bin/env bash
# The "Game file" button's menu end to end, by the mouse: the real program under Xvfb and openbox,
# played with xdotool. A game is saved through the menu's Save and the file dialog, changed by a
# roll, and taken up again through the menu's Open: the board is the saved one's on the
# screenshots. A file dialog cancelled writes nothing and changes nothing.
# Usage: game_file_menu.sh VELKARAN SHOT_DIR
set -euo pipefail
# From session.sh: need, start_x, start_wm, start_game (game_pid, win), check, shots_in, px,
# click, shot, wait_until, and the layout's board_x/_y; from files_session.sh: wait_window,
# focused, settle, game_up, board, differing, wait_question, answer, opening, next_roll,
# check_saved.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
# shellcheck source=SCRIPTDIR/files_session.sh
source "$(dirname "$0")/files_session.sh"
game=$1
shots_in "$2"
need Xvfb openbox xdotool xwininfo import convert compare
home=$(mktemp -d)
on_exit() { rm -rf "$home"; }
export HOME=$home
mkdir -p "$HOME/Documents"
saved=$HOME/Documents/Friday.velkaran

# The button, on the inner board below the message bar at the right.
file_x=$((board_x + 5955)) file_y=$((board_y + 3855)) file_w=2115 file_h=390

# Where a window's client area lies on the screen, in pixels, as X sees it (xdotool's position of
# a window framed by openbox is off by the frame).
corner() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                           END {print x, y}'
}
size() { xwininfo -id "$1" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}'; }
# The button's menu: a window of the game's that the window manager leaves unframed, its corner
# at the button's lower left (a tooltip is such a window too, but elsewhere).
has_menu() {
  local w x y wx wy dx dy
  menu=""
  read -r wx wy <<<"$(corner "$win")"
  for w in $(xdotool search --onlyvisible --class velkaran 2>/dev/null); do
    [ "$w" = "$win" ] && continue
    xwininfo -id "$w" -all 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    read -r x y <<<"$(corner "$w")"
    dx=$((x - wx - $(px "$file_x"))) dy=$((y - wy - $(px $((file_y + file_h)))))
    (( dx > -3 && dx < 3 && dy > -3 && dy < 3 )) && menu=$w
  done
  [ -n "$menu" ]
}
# A click on the button opens its menu; an item of it is clicked (0 Save, 1 Save as, 2 Open), the
# three sharing its height.
open_menu() {
  click $((file_x + file_w / 2)) $((file_y + file_h / 2))
  wait_until 10 has_menu
}
choose() { # choose N
  local w h
  read -r w h <<<"$(size "$menu")"
  xdotool mousemove --window "$menu" $((w / 4)) $((h * (2 * $1 + 1) / 6)) click 1
}
# The file dialogs' buttons at their lower right, as Qt lays them out: the dialog's own (Save or
# Open) above Cancel.
dialog_button() { # dialog_button ROWS_UP: 1 the dialog's own, 0 Cancel
  local w h
  read -r w h <<<"$(size "$dialog")"
  xdotool mousemove --window "$dialog" $((w - 52)) $((h - 24 - 30 * $1)) click 1
}
# The first row of the dialog's list of files, in pixels from its corner.
row_x=170 row_y=70
# Dark pixels (letters) of the first row's name on shot NAME, once the list has been read.
row_ink() { # row_ink NAME
  local x y
  read -r x y <<<"$(corner "$dialog")"
  convert "$shots/$1.png" -crop "150x12+$((x + row_x - 45))+$((y + row_y - 6))" -colorspace gray \
    -threshold 40% -negate -format "%[fx:int(mean*w*h+0.5)]" info:
}
row_shown() { shot listed && (( $(row_ink listed) > 40 )); }
gone() { ! has_window "$1"; }
# How many pixels of the message bar differ between boards A and B.
bar_differing() { # bar_differing A B
  local bar
  bar="[$(px 3900)x$(px 480)+$(px $((board_x + 124)))+$(px $((board_y + 3060)))]"
  compare -metric AE "$shots/$1-board.png$bar" "$shots/$2-board.png$bar" null: 2>&1 || true
}
no_files() { [ -z "$(ls -A "$HOME/Documents")" ]; }

start_x
start_wm
export VELKARAN_SEED=5
start_game "$game"
game_up setup
# The boards are cut from the screen where X has the client area.
read -r win_x win_y <<<"$(corner "$win")"
opening played
board played

# Save, the first time: the file dialog; its Cancel writes nothing.
check "the Game file button opens its menu below it" open_menu
choose 0
check "Save there opens the dialog \"Save the game\"" wait_window "Save the game"
dialog_button 0
check "Cancel closes the dialog" wait_until 10 gone "Save the game"
check "and writes no file" no_files
settle cancelled
board cancelled
diff=$(differing played cancelled)
check "and leaves the game as it was ($diff pixels differ)" test "$diff" -lt 400

# Save again, a name typed over the one offered, the dialog's Save clicked.
check "the menu opens again" open_menu
choose 0
check "Save opens the dialog again" wait_window "Save the game"
wait_until 10 focused "$dialog"
xdotool type --delay 40 Friday
dialog_button 1
check_saved "$saved"
check "the dialog closes" wait_until 10 gone "Save the game"
settle saved
board saved
diff=$(bar_differing cancelled saved)
check "the message bar tells of the save ($diff pixels differ)" test "$diff" -gt 100

# A turn later the board is another.
next_roll rolled
diff=$(differing saved rolled)
check "the next roll changes the board ($diff pixels differ)" test "$diff" -ge 400

# Open in the middle of a game asks first; leaving, the file dialog, and its Cancel: the game
# goes on as it stood.
check "the menu opens again" open_menu
choose 2
check "Open asks whether to leave the game" wait_question
answer alt+l
check "\"Leave without saving\" opens the dialog \"Open a saved game\"" \
  wait_window "Open a saved game"
wait_until 10 focused "$dialog"
dialog_button 0
check "Cancel closes it" wait_until 10 gone "Open a saved game"
settle kept
board kept
diff=$(differing rolled kept)
check "and the game goes on as it stood ($diff pixels differ)" test "$diff" -lt 400

# Open again, the saved file picked in the dialog's list.
check "the menu opens again" open_menu
choose 2
check "Open asks again" wait_question
answer alt+l
check "and opens the dialog" wait_window "Open a saved game"
wait_until 10 focused "$dialog"
check "the dialog lists the saved file" wait_until 10 row_shown
xdotool mousemove --window "$dialog" "$row_x" "$row_y" click --repeat 2 --delay 100 1
check "a double click on it closes the dialog" wait_until 10 gone "Open a saved game"
settle opened
board opened
# The message bar shows the game's last message again, as it stood before the save.
diff=$(differing cancelled opened)
check "the game shown is the saved one ($diff pixels differ)" test "$diff" -lt 400
diff=$(differing rolled opened)
check "not the one left ($diff pixels differ)" test "$diff" -ge 400
check "the game is still running" kill -0 "$game_pid"
[ "$failures" -eq 0 ]
