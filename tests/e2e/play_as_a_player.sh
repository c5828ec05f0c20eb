#!/usr/bin/env bash
# Plays the start of a game as a player would: the real program in a real X server (Xvfb),
# clicked with xdotool, checked on screenshots. Usage: play_as_a_player.sh VELKARAN SHOT_DIR
set -euo pipefail
# From session.sh: need, start_x, start_game (game_pid, win), locate_window (win_x, win_y), check,
# shots_in, px, click, shot, pixel, near, red, and the layout's board_, setup_, dice_, business_x/_y.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1
shots_in "$2"
need Xvfb xdotool import convert
not_red() { ! red "$1"; }
yellowish() { local IFS=,; read -r r g b <<<"$1"; (( r > 180 && g > 160 && b < 130 )); }

start_x
start_game "$game"
# The window places itself once shown.
window_placed() { locate_window; [ "$win_x $win_y" = "139 -7" ]; }
wait_until 10 window_placed || true
check "the window placed itself at 2085, -100 twips" test "$win_x $win_y" = "139 -7"

check "the caption is Velkaran v1.0" test "$(xdotool getwindowname "$win")" = "Velkaran v1.0"
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
check "the client area is 702 x 704 pixels (10530 x 10560 twips)" test "$geometry" = "702x704"

shot_when 1-start looks 1-start $((setup_x + 6000)) $((setup_y + 3600)) 192 192 192
check "the setup panel is grey" near "$(pixel 1-start $((setup_x + 6000)) $((setup_y + 3600)))" 192 192 192

# Three players, a name for the first, OK. The setup's record is shot once the name field shows
# the typed name: its pixels differ from before.
name_field() { # name_field NAME: a digest of the first player's name field on shot NAME
  local x=$(( $(px $((setup_x + 5160))) + win_x )) y=$(( $(px $((setup_y + 150))) + win_y ))
  convert "$shots/$1.png" -crop "$(px 1334)x$(px 284)+$x+$y" +repage -depth 8 rgb:- | md5sum
}
named() { [ "$(name_field 2-setup)" != "$unnamed" ]; }
click $((setup_x + 240 + 210 + 247)) $((setup_y + 2100 + 840 + 202))
click $((setup_x + 5160 + 667)) $((setup_y + 150 + 142))
xdotool key --window "$win" ctrl+a
shot 2-setup
unnamed=$(name_field 2-setup)
xdotool type --window "$win" --delay 50 "Ann"
shot_when 2-setup named
click $((setup_x + 5025 + 607)) $((setup_y + 2820 + 345))
shot_when 3-game looks 3-game $((dice_x + 60)) $((dice_y + 2300)) 192 192 192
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
shot_when 5-business looks 5-business $((business_x + 1020 + 940)) $((business_y + 465 + 127)) \
  255 255 192
check "the business panel opens with the cash in pale yellow" \
  near "$(pixel 5-business $((business_x + 1020 + 940)) $((business_y + 465 + 127)))" 255 255 192
check "the business panel's frame is grey" \
  near "$(pixel 5-business $((business_x + 3400)) $((business_y + 3600)))" 192 192 192

check "the game is still running" kill -0 "$game_pid"
echo "screenshots in $shots"
[ "$failures" -eq 0 ]
