#!/usr/bin/env bash
# A player's settings kept between runs, under a real window manager (openbox on Xvfb): a run with
# no change leaves no settings file, the window manager's placing of the window included; the
# computers' pace (Ctrl+P) and the window's size (Ctrl+plus) a player changes are written at once,
# and the program started again opens at that size and goes on from that pace.
# Usage: settings.sh VELKARAN
set -euo pipefail
# From session.sh: need, start_x, start_wm, start_game (game_pid, win), stop, check, wait_until,
# a fresh XDG_CONFIG_HOME, and the layout's setup_x/_y.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1
need Xvfb xdotool xwininfo xprop openbox
settings=$XDG_CONFIG_HOME/Velkaran/Velkaran.conf

# The client area's size.
client() {
  local info
  info=$(xwininfo -id "$win")
  cw=$(sed -n 's/.*Width: *//p' <<<"$info")
  ch=$(sed -n 's/.*Height: *//p' <<<"$info")
}
size_is() { client; [ "${cw}x$ch" = "$1" ]; }
# A click at a point of the layout in twips, at the scale the window draws it (702 x 704 at 1).
sclick() {
  client
  local x y
  x=$(awk -v t="$1" -v w="$cw" -v h="$ch" 'BEGIN { s = w / 702; if (h / 704 < s) s = h / 704;
                                                  printf "%d", (w - int(702 * s + 0.5)) / 2 + int(t * s / 15 + 0.5) }')
  y=$(awk -v t="$2" -v w="$cw" -v h="$ch" 'BEGIN { s = w / 702; if (h / 704 < s) s = h / 704;
                                                  printf "%d", (h - int(704 * s + 0.5)) / 2 + int(t * s / 15 + 0.5) }')
  xdotool mousemove --window "$win" "$x" "$y" click 1
  sleep 0.4
}
key() { xdotool key --window "$win" "$@"; }
framed() { xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
# The game started, framed and placed by the manager, and active.
start() {
  start_game "$game"
  wait_until 10 framed || true
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
}
# Two players, seat 2 a computer's (a click on its picture), and OK: the pace's key works in a game
# with a computer.
game_with_a_computer() {
  key 2
  sclick $((setup_x + 4740 + 150)) $((setup_y + 525 + 150))
  sclick $((setup_x + 5025 + 607)) $((setup_y + 2820 + 345))
}
says() { grep -qx "$1" "$settings" 2>/dev/null; }

start_x
start_wm

# A run with no change: the window framed, placed and activated, a game set up and played on.
start
wait_until 5 size_is 702x704 || true
check "the window opens at the layout's own size, 702 x 704 (${cw}x$ch)" size_is 702x704
game_with_a_computer
key space
sleep 2
check "a run with no change writes no settings" test ! -e "$XDG_CONFIG_HOME/Velkaran"
stop "$game_pid"

# The player changes the pace and the size.
start
wait_until 5 size_is 702x704 || true
game_with_a_computer
key ctrl+p
wait_until 5 says pace=fast || true
check "Ctrl+P's pace, fast, is written at once" says pace=fast
key ctrl+plus
wait_until 5 size_is 878x880 || true
check "Ctrl+plus grows the window to 878 x 880" size_is 878x880
wait_until 5 says width=878 || true
check "and the size is written: width 878" says width=878
check "height 880" says height=880
stop "$game_pid"

# Started again: the size and the pace are the player's.
start
wait_until 5 size_is 878x880 || true
check "started again, the window opens at 878 x 880 (${cw}x$ch)" size_is 878x880
# Each write replaces the file (a new inode): the window manager's placing of the window at the
# kept size writes nothing.
inode=$(stat -c %i "$settings")
game_with_a_computer
sleep 1
check "opening at the kept size writes nothing" test "$(stat -c %i "$settings")" = "$inode"
# From fast the pace goes on to slow (instant holds only with no person left); from normal it
# would go to fast.
key ctrl+p
wait_until 5 says pace=slow || true
check "the pace went on from fast: Ctrl+P gives slow" says pace=slow
check "the size stays as kept" says width=878
check "the game is still running" pid_alive "$game_pid"
echo "settings: $(tr '\n' ' ' <"$settings")"
[ "$failures" -eq 0 ]
