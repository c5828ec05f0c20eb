#!/usr/bin/env bash
# Under a real window manager (openbox on Xvfb) the game places its window by the frame, title
# bar included, at left 2085, top -100 twips: the frame at (139, -7) px, 13 px of its title bar on
# the screen; active there, it shows the keyboard's focus once keys are pressed.
# Usage: frame_place.sh VELKARAN
set -euo pipefail
# From session.sh: need, start_x, start_wm (wm_pid), start_game (game_pid, win), failures.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1
need Xvfb xdotool xwininfo xprop openbox

start_x
start_wm
start_game "$game"

# The frame's corner: the client's corner less the frame's left and top extents.
frame() {
  local extents left top x y
  extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
  [ -n "$extents" ] || return 1
  IFS=', ' read -r left _ top _ <<<"$extents"
  x=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')
  echo "$((x - left)) $((y - top)) $top"
}
place=""
for _ in $(seq 1 100); do
  place=$(frame || true)
  [ "${place% *}" = "139 -7" ] && break
  sleep 0.1
done
echo "frame left, top and title bar height: $place"
[ -n "$place" ] || { xwininfo -id "$win" | grep -E 'Absolute|Map State'; xprop -id "$win" | grep -i frame; }
read -r left top title <<<"$place"
[ "$left $top" = "139 -7" ] && echo "ok   the frame stands at 139, -7" ||
  { echo "FAIL the frame stands at $left, $top, not 139, -7"; failures=1; }
(( title + top > 0 )) && echo "ok   $((title + top)) px of the title bar are on the screen" ||
  { echo "FAIL the title bar is off the screen"; failures=1; }

# With the window active under the manager, keys start a game and the focus shows at once: the
# dotted rectangle inside "Roll", 3 px within its face.
command -v import >/dev/null && command -v convert >/dev/null || { echo "missing imagemagick"; exit 1; }
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool key 2 Return
client_x=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')
client_y=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')
shot=$(mktemp --suffix=.png)
roll_left=$(( (1166 + 120 + 165 + 7) / 15 + client_x ))
roll_top=$(( (1176 + 90 + 1290 + 7) / 15 + client_y ))
dots=0
for _ in $(seq 1 30); do
  sleep 0.2
  import -window root "$shot"
  # Dark pixels along the rectangle's top edge: every other one of a dotted line.
  dots=$(convert "$shot" -crop "105x1+$((roll_left + 4))+$((roll_top + 3))" -colorspace gray \
           -threshold 25% -format "%[fx:int(w*h*(1-mean)+0.5)]" info:)
  (( dots > 20 )) && break
done
rm -f "$shot"
(( dots > 20 && dots < 85 )) && echo "ok   the keyboard's focus shows on \"Roll\" ($dots dots)" ||
  { echo "FAIL no focus shows on \"Roll\" ($dots dark pixels)"; failures=1; }
kill -0 "$game_pid" || { echo "FAIL the game stopped"; failures=1; }
exit "$failures"
