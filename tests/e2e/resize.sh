#!/usr/bin/env bash
# The window at two sizes under a real window manager (openbox on Xvfb): the layout scales with
# it, proportions kept and the leftover letterboxed, and clicks land on the scaled controls; the
# zoom keys step the scale. Screenshots at the layout's own size and at the larger ones.
# Usage: resize.sh VELKARAN SHOT_DIR
set -euo pipefail
# From session.sh: need, start_x, start_wm, start_game (game_pid, win), check, shots_in, shot,
# near, red, and the layout's board_, setup_, dice_x/_y.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1
shots_in "$2"
need Xvfb xdotool xwininfo xprop openbox import convert awk

# The client area's size and its corner on the screen.
client() {
  local info
  info=$(xwininfo -id "$win")
  cw=$(sed -n 's/.*Width: *//p' <<<"$info")
  ch=$(sed -n 's/.*Height: *//p' <<<"$info")
  win_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  win_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
}
# The scale the layout (702 x 704 at scale 1) is drawn at in the client area, and its origin.
fit() {
  client
  scale=$(awk -v w="$cw" -v h="$ch" 'BEGIN { s = w / 702; if (h / 704 < s) s = h / 704; print s }')
  ox=$(awk -v w="$cw" -v s="$scale" 'BEGIN { printf "%d", (w - int(702 * s + 0.5)) / 2 }')
  oy=$(awk -v h="$ch" -v s="$scale" 'BEGIN { printf "%d", (h - int(704 * s + 0.5)) / 2 }')
}
# A point of the layout in twips, in the client area's pixels at the scale.
sx() { awk -v t="$1" -v s="$scale" -v o="$ox" 'BEGIN { printf "%d", o + int(t * s / 15 + 0.5) }'; }
sy() { awk -v t="$1" -v s="$scale" -v o="$oy" 'BEGIN { printf "%d", o + int(t * s / 15 + 0.5) }'; }
sclick() { xdotool mousemove --window "$win" "$(sx "$1")" "$(sy "$2")" click 1; sleep 0.4; }
# "R,G,B" of a client-area pixel (not twips) on a shot.
at() { # at NAME X Y
  local x=$(( $2 + win_x )) y=$(( $3 + win_y ))
  convert "$shots/$1.png" -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}
spixel() { at "$1" "$(sx "$2")" "$(sy "$3")"; }
# Colours in a client-area rectangle of the layout (twips): how many differ from grey.
colours() { # colours NAME X Y W H
  local x=$(( $(sx "$2") + win_x )) y=$(( $(sy "$3") + win_y ))
  local w=$(( $(sx $(( $2 + $4 ))) - $(sx "$2") )) h=$(( $(sy $(( $3 + $5 ))) - $(sy "$3") ))
  convert "$shots/$1.png" -crop "${w}x${h}+$x+$y" -unique-colors -format "%w" info:
}
resize_to() { # resize_to W H: the client area, waited for
  xdotool windowsize --sync "$win" "$1" "$2" 2>/dev/null || xdotool windowsize "$win" "$1" "$2"
  wait_until 5 size_is "$1x$2" || true
  fit
}
size_is() { client; [ "${cw}x$ch" = "$1" ]; }
more_than() { (( $1 > $2 )); }

start_x
start_wm
start_game "$game"
# The manager has framed the window once it tells the frame's extents.
framed() { xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
wait_until 10 framed || true
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
wait_until 5 size_is 702x704 || true
fit
check "the window opens at the layout's own size, 702 x 704 (scale $scale)" test "${cw}x$ch" = "702x704"
setup_grey() { near "$(spixel "$1" $((setup_x + 6000)) $((setup_y + 3600)))" 192 192 192; }
shot_when 1-scale-1 setup_grey 1-scale-1
check "at scale 1 the setup panel is grey" near "$(spixel 1-scale-1 $((setup_x + 6000)) $((setup_y + 3600)))" 192 192 192
title_1=$(colours 1-scale-1 $((setup_x + 75)) $((setup_y + 75)) 4560 2010)

# Larger, at the layout's proportions: scale 1.25 (702 x 704 times 1.25, rounded).
resize_to 878 880
check "the window takes 878 x 880" test "${cw}x$ch" = "878x880"
check "the layout is drawn at scale 1.25 ($scale) with no leftover" test "$ox,$oy" = "0,0"
# The pictures are drawn afresh once the window stops changing: the title's, with more detail.
title_drawn() { more_than "$(colours "$1" $((setup_x + 75)) $((setup_y + 75)) 4560 2010)" "$title_1"; }
shot_when 2-scale-1.25 title_drawn 2-scale-1.25
check "the setup panel stands at its scaled place" near "$(spixel 2-scale-1.25 $((setup_x + 6000)) $((setup_y + 3600)))" 192 192 192
check "its right edge is scaled too: the inner board's white beyond it" \
  near "$(spixel 2-scale-1.25 $((setup_x + 6660 + 60)) $((setup_y + 3600)))" 255 255 255
check "the corner Start is drawn at its new size: orange and olive across it" \
  more_than "$(colours 2-scale-1.25 0 0 1155 1155)" 20
title_2=$(colours 2-scale-1.25 $((setup_x + 75)) $((setup_y + 75)) 4560 2010)
check "the title picture is drawn afresh, with more detail ($title_2 colours, $title_1 at scale 1)" \
  more_than "$title_2" "$title_1"

# Clicks land on the scaled controls: three players, OK, and the game shows its panels.
sclick $((setup_x + 240 + 210 + 247)) $((setup_y + 2100 + 840 + 202))
sclick $((setup_x + 5025 + 607)) $((setup_y + 2820 + 345))
roll_shown() { near "$(spixel "$1" $((dice_x + 165 + 120)) $((dice_y + 1290 + 202)))" 255 255 128; }
shot_when 3-game-1.25 roll_shown 3-game-1.25
check "player 1's panel shows in red at its scaled place" near "$(spixel 3-game-1.25 $((4035 + 1600)) $((1290 + 1000)))" 255 192 192
check "player 3's panel shows in green" near "$(spixel 3-game-1.25 $((7575 + 1600)) $((1275 + 1000)))" 192 255 192
check "player 1's red token stands on square 1" red "$(spixel 3-game-1.25 $((698 + 60)) $((570 + 127)))"
check "\"Roll\" shows in its yellow" near "$(spixel 3-game-1.25 $((dice_x + 165 + 120)) $((dice_y + 1290 + 202)))" 255 255 128

# Wider than the layout's proportions: it is centred, the window's grey on both sides.
resize_to 1000 800
ring_drawn() { near "$(spixel "$1" $((1155 + 150)) 400)" 192 192 192; }
shot_when 4-letterbox ring_drawn 4-letterbox
check "a 1000 x 800 window draws the layout at scale $scale from x $ox" more_than "$ox" 90
check "the leftover on the left is the window's grey" near "$(at 4-letterbox $((ox / 2)) 400)" 224 224 224
check "the leftover on the right is the window's grey" near "$(at 4-letterbox $((cw - ox / 2)) 400)" 224 224 224
check "the board ring starts right of it" near "$(spixel 4-letterbox $((1155 + 150)) 400)" 192 192 192

# The zoom keys: Ctrl+0 the layout's own size, Ctrl+plus one step up, Ctrl+minus back.
xdotool key --window "$win" ctrl+0
wait_until 5 size_is 702x704 || true
check "Ctrl+0 brings back 702 x 704" size_is 702x704
xdotool key --window "$win" ctrl+plus
wait_until 5 size_is 878x880 || true
check "Ctrl+plus grows it to scale 1.25, 878 x 880" size_is 878x880
xdotool key --window "$win" ctrl+minus
wait_until 5 size_is 702x704 || true
check "Ctrl+minus takes it back to 702 x 704" size_is 702x704
fit
panel_red() { near "$(spixel "$1" $((4035 + 1600)) $((1290 + 1000)))" 255 192 192; }
shot_when 5-back-to-1 panel_red 5-back-to-1
check "back at scale 1 player 1's panel is where it always was" near "$(spixel 5-back-to-1 $((4035 + 1600)) $((1290 + 1000)))" 255 192 192

check "the game is still running" kill -0 "$game_pid"
echo "screenshots in $shots"
[ "$failures" -eq 0 ]
