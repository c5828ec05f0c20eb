#!/usr/bin/env bash
# Saved games end to end: the real program under Xvfb and openbox, played with xdotool. A game is
# saved with Ctrl+S through the real file dialog into the documents folder, the window closed and
# the game started again, the file opened with Ctrl+O: the board is the same on the screenshots.
# Then `velkaran FILE` starts on the saved game, and the close question's Save writes the game on
# the way out. Usage: game_files.sh VELKARAN SHOT_DIR
set -euo pipefail
# From session.sh: need, start_x, start_wm, start_game (game_pid, win), locate_window, check,
# shots_in, px, click, shot, and the layout's setup_, dice_x/_y.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1
shots_in "$2"
need Xvfb openbox xdotool import convert compare
home=$(mktemp -d)
on_exit() { rm -rf "$home"; }
export HOME=$home
mkdir -p "$HOME/Documents"
saved=$HOME/Documents/Friday.velkaran

# Waits for a window named NAME (a dialog) and sets dialog to it.
wait_window() { # wait_window NAME
  dialog=""
  has_window "$1" || wait_until 10 has_window "$1"
}
has_window() { dialog=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true); [ -n "$dialog" ]; }
# Keys go to the window with the input focus; the window manager hands it over as a window maps.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Waits until the screen stops changing (a walk has ended, a window is drawn), into shot NAME.
settle() { # settle NAME
  local previous="" current end=$((SECONDS + 30))
  while ((SECONDS < end)); do
    shot "$1"
    current=$(md5sum <"$shots/$1.png")
    [ "$current" = "$previous" ] && return 0
    previous=$current
    sleep 0.3
  done
  return 1
}
# The game's window shown, drawn and given the keys.
game_up() {
  timeout 20 xdotool search --sync --onlyvisible --name '^Velkaran v1\.0$' >/dev/null
  wait_until 10 focused "$win"
  settle "$1"
  locate_window
}
# The window's client area out of shot NAME, into NAME-board.png.
board() { # board NAME
  local size
  size=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9x]*\).*/\1/p')
  convert "$shots/$1.png" -crop "${size}+${win_x}+${win_y}" +repage "$shots/$1-board.png"
}
# How many pixels of two boards differ.
differing() { compare -metric AE "$shots/$1-board.png" "$shots/$2-board.png" null: 2>&1 || true; }
# Closes the window as its title bar's close button does. Not by Alt+F4 through XTEST: after the
# file dialog had come and gone, openbox kept the keyboard grabbed once its Alt+F4 had closed the
# window, and the answer to the question never reached the game.
close_game() { /usr/bin/python3 "$(dirname "$0")/close_window.py" "$win"; }
# Waits for the window's question, a second window of the game's title, focused by the window
# manager.
wait_question() { wait_until 10 has_question && wait_until 10 focused "$question"; }
has_question() {
  local w
  question=""
  for w in $(xdotool search --onlyvisible --name '^Velkaran v1\.0$' 2>/dev/null); do
    [ "$w" != "$win" ] && question=$w
  done
  [ -n "$question" ]
}
# The question answered by Alt and the underlined letter of a button.
answer() { xdotool key "$1"; }
running() { kill -0 "$game_pid" 2>/dev/null; }
wait_gone() { wait_until 10 eval '! running'; }

start_x
start_wm
export VELKARAN_SEED=5
start_game "$game"
game_up setup
# Three players, OK, two rolls walked out.
click $((setup_x + 240 + 210 + 247)) $((setup_y + 2100 + 840 + 202))
click $((setup_x + 5025 + 607)) $((setup_y + 2820 + 345))
settle dice
click $((dice_x + 165 + 847)) $((dice_y + 1290 + 202))
settle walked
click $((dice_x + 255 + 727)) $((dice_y + 1800 + 202))
click $((dice_x + 165 + 847)) $((dice_y + 1290 + 202))
settle before

# Ctrl+S: the file dialog, opened in the documents folder; a name typed and Enter.
xdotool key --window "$win" ctrl+s
check "Ctrl+S opens the dialog \"Save the game\"" wait_window "Save the game"
wait_until 10 focused "$dialog"
xdotool type --delay 40 Friday
xdotool key Return
wait_until 10 test -s "$saved" || true
check "the game is saved in Documents/Friday.velkaran" test -s "$saved"
check "the file begins \"velkaran-game 1\"" test "$(head -n 1 "$saved")" = "velkaran-game 1"
settle saved
board before
# Closing: the question offers Save, leaving without saving, and Cancel.
wait_until 10 focused "$win"
close_game
check "closing mid-game asks whether to quit" wait_question
answer alt+q
check "\"Quit without saving\" closes the game" wait_gone

# Started again, a new game; Ctrl+O and the saved file.
start_game "$game"
game_up again
xdotool key --window "$win" ctrl+o
check "Ctrl+O opens the dialog \"Open a saved game\"" wait_window "Open a saved game"
wait_until 10 focused "$dialog"
# The dialog starts in the documents folder: the name alone finds the file.
xdotool type --delay 40 Friday.velkaran
xdotool key Return
settle opened
board opened
diff=$(differing before opened)
check "the opened game's board is the saved one's ($diff pixels differ)" test "$diff" -lt 400

# A second roll in the opened game, then the close question's Save writes it on the way out.
click $((dice_x + 255 + 727)) $((dice_y + 1800 + 202))
click $((dice_x + 165 + 847)) $((dice_y + 1290 + 202))
settle rolled
board rolled
lines=$(wc -l <"$saved")
wait_until 10 focused "$win"
close_game
check "closing again asks" wait_question
shot question
answer alt+s
check "the close question's Save closes the game" wait_gone
check "and writes the rolls since ($(wc -l <"$saved") lines, $lines before)" test "$(wc -l <"$saved")" -gt "$lines"

# velkaran FILE: the game stands where it was closed.
start_game "$game" "$saved"
game_up argument
board argument
diff=$(differing rolled argument)
check "velkaran FILE shows the game as it was closed ($diff pixels differ)" test "$diff" -lt 400
[ "$failures" -eq 0 ]
