#!/usr/bin/env bash
# The real program played with the keyboard alone (xdotool keys, no mouse), its button faces
# checked on screenshots in the layout's colours. Usage: keys_and_faces.sh VELKARAN SHOT_DIR
set -euo pipefail
# From session.sh: need, start_x, start_game (game_pid, win), locate_window (win_x, win_y), check,
# shots_in, px, shot, pixel, and the layout's board_x/_y and dice_x/_y.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1
shots_in "$2"
need Xvfb xdotool import convert
pixel_round=0.5 # flat faces are compared within 3, so the channels are rounded, not cut

key() { xdotool key --window "$win" "$@"; }
exactly() { # exactly "R,G,B" R G B: each channel within 3 (a flat face, no gradient)
  local IFS=, r g b d; read -r r g b <<<"$1"
  for d in $((r - $2)) $((g - $3)) $((b - $4)); do (( d < 4 && d > -4 )) || return 1; done
}
# Waits until two screenshots in a row are the same: the token stands.
settle() {
  local previous="" current
  for _ in $(seq 1 60); do
    sleep 0.4
    shot settle
    current=$(md5sum <"$shots/settle.png")
    [ "$current" = "$previous" ] && return 0
    previous=$current
  done
  return 1
}

start_x
start_game "$game"
# The window places itself once shown, and every point below is read where it stands: a look
# before it has moved reads the wrong pixels.
placed() { locate_window; [ "$win_x $win_y" = "139 -7" ]; }
wait_until 10 placed || true

# Faces, sampled 8 px inside the left edge at mid-height: clear of the caption and of the focus.
roll_at() { pixel "$1" $((dice_x + 165 + 120)) $((dice_y + 1290 + 202)); }
next_at() { pixel "$1" $((dice_x + 255 + 120)) $((dice_y + 1800 + 202)); }
setup_ok_at() { pixel "$1" $((board_x + 675 + 5025 + 120)) $((board_y + 90 + 2820 + 345)); }
business_ok_at() { pixel "$1" $((board_x + 4545 + 2265 + 90)) $((board_y + 4395 + 2835 + 247)); }

# Three players with key 3, OK with Enter.
settle
key 3
setup_ok_grey() { exactly "$(setup_ok_at 1-setup)" 224 224 224; }
shot_when 1-setup setup_ok_grey
check 'key 3 chooses three players: the setup "OK" shows, flat light grey (224, 224, 224)' \
  exactly "$(setup_ok_at 1-setup)" 224 224 224
key Return
settle
shot 2-started
check 'the game started by keys shows "Roll" in (255, 255, 128)' \
  exactly "$(roll_at 2-started)" 255 255 128

# Space rolls or passes, whichever is shown; a turn has passed when "Roll" comes back after
# "Next" was pressed.
turns=0
saw_next=false
for n in $(seq 1 12); do
  key space
  settle || true
  shot "turn-$n"
  if exactly "$(next_at "turn-$n")" 128 255 255; then
    if ! $saw_next; then
      saw_next=true
      cp "$shots/turn-$n.png" "$shots/3-next.png"
      # Between walks, key 1 opens player 1's business panel; Escape closes it.
      key 1
      business_ok_grey() { exactly "$(business_ok_at 4-business)" 192 192 192; }
      shot_when 4-business business_ok_grey
      check 'key 1 opens a business panel, its "OK" flat grey (192, 192, 192)' \
        exactly "$(business_ok_at 4-business)" 192 192 192
      key Escape
      business_closed() { exactly "$(business_ok_at 5-closed)" 255 255 255; }
      shot_when 5-closed business_closed
      check "Escape closes the business panel" \
        exactly "$(business_ok_at 5-closed)" 255 255 255
    fi
  elif $saw_next && exactly "$(roll_at "turn-$n")" 255 255 128; then
    turns=$((turns + 1))
  fi
  [ "$turns" -ge 3 ] && break
done
check '"Next" shows in (128, 255, 255) after a roll by Space' $saw_next
check "three turns passed with keys only ($turns)" test "$turns" -ge 3
check "the game is still running" kill -0 "$game_pid"
echo "screenshots in $shots"
[ "$failures" -eq 0 ]
