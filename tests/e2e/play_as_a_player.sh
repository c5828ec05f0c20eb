#!/usr/bin/env bash
# Plays the start of a game as a player would: the real program in a real X server (Xvfb),
# clicked with xdotool, checked on screenshots. Usage: play_as_a_player.sh VELKARAN SHOT_DIR
set -euo pipefail
game=$1
shots=$2
mkdir -p "$shots"
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps --test)"; exit 1; }
done

# A private X server on a free display.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 20 display <&3 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

failures=0
check() { # check "what" condition...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

"$game" &
game_pid=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --name '^Velkaran v1\.0$' 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "FAIL the window never appeared"; exit 1; }
sleep 0.5

# Window coordinates come in twips: 15 twips make one pixel.
px() { echo $(( ($1 + 7) / 15 )); }
click() { # click X_TWIPS Y_TWIPS (client area)
  xdotool mousemove --window "$win" "$(px "$1")" "$(px "$2")" click 1
  sleep 0.3
}
shot() { import -window root "$shots/$1.png"; }
# The colour of a client-area pixel as "R,G,B", read off a screenshot of the whole screen (the
# window stands a few pixels above the screen's top edge, where it places itself).
pixel() { # pixel NAME X_TWIPS Y_TWIPS
  local x=$(( $(px "$2") + win_x )) y=$(( $(px "$3") + win_y ))
  convert "$shots/$1.png" -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}
near() { # near "R,G,B" R G B: each channel within 24
  local IFS=, r g b d; read -r r g b <<<"$1"
  for d in $((r - $2)) $((g - $3)) $((b - $4)); do (( d < 25 && d > -25 )) || return 1; done
}
red() { local IFS=,; read -r r g b <<<"$1"; (( r > 180 && g < 90 && b < 90 )); }
not_red() { ! red "$1"; }
yellowish() { local IFS=,; read -r r g b <<<"$1"; (( r > 180 && g > 160 && b < 130 )); }

# Layout of the window (twips): the inner board, and the panels in it.
board_x=1166 board_y=1176
setup_x=$((board_x + 675)) setup_y=$((board_y + 90))
dice_x=$((board_x + 120)) dice_y=$((board_y + 90))
business_x=$((board_x + 4545)) business_y=$((board_y + 4395))

position=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p')
read -r win_x win_y <<<"$position"
check "the window placed itself at 2085, -100 twips" test "$win_x $win_y" = "139 -7"

check "the caption is Velkaran v1.0" test "$(xdotool getwindowname "$win")" = "Velkaran v1.0"
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
check "the client area is 702 x 704 pixels (10530 x 10560 twips)" test "$geometry" = "702x704"

shot 1-start
check "the setup panel is grey" near "$(pixel 1-start $((setup_x + 6000)) $((setup_y + 3600)))" 192 192 192

# Three players, a name for the first, OK.
click $((setup_x + 240 + 210 + 247)) $((setup_y + 2100 + 840 + 202))
click $((setup_x + 5160 + 667)) $((setup_y + 150 + 142))
xdotool key --window "$win" ctrl+a
xdotool type --window "$win" --delay 50 "Ann"
sleep 0.3
shot 2-setup
click $((setup_x + 5025 + 607)) $((setup_y + 2820 + 345))
sleep 0.5
shot 3-game
check "player 1's panel is shown in red" near "$(pixel 3-game $((4035 + 1600)) $((1290 + 1000)))" 255 192 192
check "player 3's panel is shown in green" near "$(pixel 3-game $((7575 + 1600)) $((1275 + 1000)))" 192 255 192
check "player 4's panel stays hidden" near "$(pixel 3-game $((4035 + 1600)) $((2460 + 1000)))" 255 255 255
check "player 1's red token stands on square 1" red "$(pixel 3-game $((698 + 60)) $((570 + 127)))"
check "the dice panel is shown" near "$(pixel 3-game $((dice_x + 60)) $((dice_y + 2300)))" 192 192 192

# Roll: the dice show their faces and the token walks. The dice are the game's own, so the walk
# may be short or, after a card, go on round the board: watch it until the board stands still.
click $((dice_x + 165 + 847)) $((dice_y + 1290 + 202))
left_start=false
previous=""
for n in $(seq 1 120); do
  sleep 0.4
  shot walking
  not_red "$(pixel walking $((698 + 60)) $((570 + 127)))" && left_start=true
  current=$(md5sum <"$shots/walking.png")
  [ "$current" = "$previous" ] && break
  previous=$current
done
cp "$shots/walking.png" "$shots/4-rolled.png"
check "the first die shows a yellow face" yellowish "$(pixel 4-rolled $((dice_x + 330 + 240)) $((dice_y + 600 + 60)))"
check "player 1's token left square 1" $left_start
check "the walk came to an end" test "$current" = "$previous"

# Open player 1's business panel with a click on the player's picture.
click $((4035 + 120 + 160)) $((1290 + 120 + 157))
sleep 0.3
shot 5-business
check "the business panel opens with the cash in pale yellow" \
  near "$(pixel 5-business $((business_x + 1020 + 940)) $((business_y + 465 + 127)))" 255 255 192
check "the business panel's frame is grey" \
  near "$(pixel 5-business $((business_x + 3400)) $((business_y + 3600)))" 192 192 192

check "the game is still running" kill -0 "$game_pid"
echo "screenshots in $shots"
[ "$failures" -eq 0 ]
