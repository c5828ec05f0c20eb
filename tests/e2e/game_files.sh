#!/usr/bin/env bash
# Saved games end to end: the real program under Xvfb and openbox, played with xdotool. A game is
# saved with Ctrl+S through the real file dialog into the documents folder, the window closed and
# the game started again, the file opened with Ctrl+O: the board is the same on the screenshots.
# Then `velkaran FILE` starts on the saved game, and the close question's Save writes the game on
# the way out. Usage: game_files.sh VELKARAN SHOT_DIR
set -euo pipefail
# From session.sh: need, start_x, start_wm, start_game (game_pid, win), locate_window, check,
# shots_in, click; from files_session.sh: wait_window, focused, settle, game_up, board, differing,
# wait_question, answer, opening, next_roll, check_saved.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
# shellcheck source=SCRIPTDIR/files_session.sh
source "$(dirname "$0")/files_session.sh"
game=$1
shots_in "$2"
need Xvfb openbox xdotool import convert compare
home=$(mktemp -d)
on_exit() { rm -rf "$home"; }
export HOME=$home
mkdir -p "$HOME/Documents"
saved=$HOME/Documents/Friday.velkaran

# Closes the window as its title bar's close button does. Not by Alt+F4 through XTEST: after the
# file dialog had come and gone, openbox kept the keyboard grabbed once its Alt+F4 had closed the
# window, and the answer to the question never reached the game.
close_game() { /usr/bin/python3 "$(dirname "$0")/close_window.py" "$win"; }
running() { kill -0 "$game_pid" 2>/dev/null; }
wait_gone() { wait_until 10 eval '! running'; }

start_x
start_wm
export VELKARAN_SEED=5
start_game "$game"
game_up setup
opening before

# Ctrl+S: the file dialog, opened in the documents folder; a name typed and Enter.
xdotool key --window "$win" ctrl+s
check "Ctrl+S opens the dialog \"Save the game\"" wait_window "Save the game"
wait_until 10 focused "$dialog"
xdotool type --delay 40 Friday
xdotool key Return
check_saved "$saved"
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
next_roll rolled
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
