# What the saved-game scripts share beside session.sh: dialogs found and given the keys, a screen
# that has stopped changing, the window's client area compared between shots, the questions.
# shellcheck shell=bash disable=SC2034,SC2154 # variables shared with session.sh and the scripts
# Sourced after session.sh, not run. It provides:
#   wait_window NAME      waits for a visible window named NAME (a dialog); dialog is set to it
#   focused WINDOW        the window manager has given WINDOW the input focus
#   settle NAME           shot NAME, again until two shots in a row are the same (30 s at most)
#   game_up NAME          the game's window shown, focused and settled into shot NAME
#   board NAME            the client area of shot NAME, into NAME-board.png
#   differing A B         how many pixels of boards A and B differ
#   wait_question         waits for the window's question (question set to it) and its focus
#   answer KEYS           answers the question by Alt and a button's underlined letter
#   opening NAME          three players, OK, two rolls walked out, into shot NAME
#   next_roll NAME        Next and Roll, the walk waited out, into shot NAME and its board
#   check_saved FILE      waits for FILE and checks that it holds a saved game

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

# The dice panel's Roll and Next.
roll() { click $((dice_x + 165 + 847)) $((dice_y + 1290 + 202)); }
next() { click $((dice_x + 255 + 727)) $((dice_y + 1800 + 202)); }
opening() { # opening NAME
  click $((setup_x + 240 + 210 + 247)) $((setup_y + 2100 + 840 + 202))
  click $((setup_x + 5025 + 607)) $((setup_y + 2820 + 345))
  settle dice
  roll
  settle walked
  next
  roll
  settle "$1"
}
next_roll() { # next_roll NAME
  next
  roll
  settle "$1"
  board "$1"
}
check_saved() { # check_saved FILE
  wait_until 10 test -s "$1" || true
  check "the game is saved in Documents/${1##*/}" test -s "$1"
  check "the file begins \"velkaran-game 1\"" test "$(head -n 1 "$1")" = "velkaran-game 1"
  # Its last line counts the events above it: the file was written whole, a game played in it.
  check "and ends \"end N\" ($(tail -n 1 "$1" 2>/dev/null))" ended "$1"
}
ended() { [[ $(tail -n 1 "$1") =~ ^end\ [1-9][0-9]*$ ]]; }
