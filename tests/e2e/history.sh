#!/usr/bin/env bash
# The game's history from the message bar: the real program under Xvfb, clicked with xdotool and
# checked on screenshots, its lines read as text through the clipboard. Usage: history.sh VELKARAN
# SHOT_DIR
set -euo pipefail
# From session.sh: need, start_x, start_game (game_pid, win), locate_window (win_x, win_y), check,
# shots_in, px, click, shot, pixel, near, and the layout's board_, setup_, dice_, business_x/_y.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1
shots_in "$2"
need Xvfb xdotool import convert xclip

# Dark pixels (letters) in a client-area rectangle of a shot.
ink() { # ink NAME X Y W H (twips)
  local x=$(( $(px "$2") + win_x )) y=$(( $(px "$3") + win_y ))
  convert "$shots/$1.png" -crop "$(px "$4")x$(px "$5")+$x+$y" -colorspace gray -threshold 40% \
    -negate -format "%[fx:int(mean*w*h+0.5)]" info:
}
more_than() { (( $1 > $2 )); }
not_history() { ! near "$1" 255 255 224; }
key() { xdotool key --window "$win" "$@"; }
# The window placed, the setup panel grey, "Roll" yellow: what the next click needs.
placed() { locate_window; [ "$win_x $win_y" = "139 -7" ]; }
setup_grey() { near "$(pixel "$1" $((setup_x + 6000)) $((setup_y + 3600)))" 192 192 192; }
roll_yellow() { near "$(pixel "$1" $((dice_x + 165 + 120)) $((dice_y + 1290 + 202)))" 255 255 128; }
# A digest of the message bar's pixels, and whether a shot's bar differs from a digest.
bar() { # bar NAME
  local x=$(( $(px $((bar_x + 60))) + win_x )) y=$(( $(px $((bar_y + 60))) + win_y ))
  convert "$shots/$1.png" -crop "$(px 3900)x$(px 480)+$x+$y" +repage -depth 8 rgb:- | md5sum
}
bar_changed() { [ "$(bar "$1")" != "$2" ]; }
clipboard() {
  copied=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true)
  [ -n "$copied" ]
}
# Where a roll of SUM from the start ends, as the history names the square.
landing() {
  local places=("" "" "" "Possible" "Roma" "the property tax" "Highway" "Hamburg" "Luck" "Berlin"
                "Bonn" "the jail" "Lyon" "Current")
  echo "${places[$(( $1 + 1 ))]}"
}
# The roll's line: "Round 1 · Player 1 rolled D1 and D2 and walked to SQUARE", a double marked.
roll_line() {
  local line=$1 d1 d2 double=""
  [[ $line =~ ^Round\ 1\ ·\ Player\ 1\ rolled\ ([1-6])\ and\ ([1-6]) ]] || return 1
  d1=${BASH_REMATCH[1]} d2=${BASH_REMATCH[2]}
  [ "$d1" = "$d2" ] && double=", a double,"
  [ "$line" = "Round 1 · Player 1 rolled $d1 and $d2$double and walked to $(landing $((d1 + d2)))" ]
}

bar_x=$((board_x + 64)) bar_y=$((board_y + 3000))
# The history opens below the message bar, left of the business panel.
history_x=$((board_x + 64)) history_y=$((board_y + 3660))
lines_x=$((history_x + 60)) lines_y=$((history_y + 40)) lines_w=4200 lines_h=900
blank_x=$((history_x + 4200)) blank_y=$((history_y + 4250))

start_x
start_game "$game"
wait_until 10 placed || true
shot_when 0-setup setup_grey 0-setup

# Three players, OK, and a roll that walks to its end.
click $((setup_x + 240 + 210 + 247)) $((setup_y + 2100 + 840 + 202))
click $((setup_x + 5025 + 607)) $((setup_y + 2820 + 345))
shot_when 0-game roll_yellow 0-game
click $((dice_x + 165 + 847)) $((dice_y + 1290 + 202))
previous=""
for _ in $(seq 1 120); do
  sleep 0.4
  shot walking
  current=$(md5sum <"$shots/walking.png")
  [ "$current" = "$previous" ] && break
  previous=$current
done

# Whatever the dice did, player 2 gives up: a line that names the player.
click $((5805 + 120 + 160)) $((1290 + 120 + 157))
click $((business_x + 60 + 165 + 100)) $((business_y + 1095 + 2010 + 97))
shot 0-giving-up
giving_up=$(bar 0-giving-up)
click $((business_x + 2265 + 427)) $((business_y + 2835 + 247))
# The message bar tells the new line once the giving up is done.
shot_when 1-before bar_changed 1-before "$giving_up"
check "the history is closed" not_history "$(pixel 1-before $blank_x $blank_y)"
before_ink=$(ink 1-before $lines_x $lines_y $lines_w $lines_h)

click $((bar_x + 4000)) $((bar_y + 300))
history_open() { near "$(pixel 2-history $blank_x $blank_y)" 255 255 224; }
shot_when 2-history history_open
check "a click on the message bar opens the history in its pale yellow" \
  near "$(pixel 2-history $blank_x $blank_y)" 255 255 224
history_ink=$(ink 2-history $lines_x $lines_y $lines_w $lines_h)
check "the history shows lines of text ($history_ink dark pixels, $before_ink before)" \
  more_than "$history_ink" $((before_ink + 150))
check "the business panel stays in sight" \
  test "$(pixel 2-history $((business_x + 3400)) $((business_y + 3600)))" = \
       "$(pixel 1-before $((business_x + 3400)) $((business_y + 3600)))"

click $((bar_x + 4000)) $((bar_y + 300))
history_closed() { not_history "$(pixel 3-closed $blank_x $blank_y)"; }
shot_when 3-closed history_closed
check "a second click closes it" not_history "$(pixel 3-closed $blank_x $blank_y)"
check "the board is as it was" test "$(ink 3-closed $lines_x $lines_y $lines_w $lines_h)" = "$before_ink"

# The history read as text, as a player copies it: opened from the bar, a click in its lines,
# Ctrl+A and Ctrl+C. It begins with the game's start, then the one roll.
click $((bar_x + 4000)) $((bar_y + 300))
click $((lines_x + 2000)) $((lines_y + 400))
key ctrl+a
key ctrl+c
copied=""
wait_until 5 clipboard || true
first=$(sed -n 1p <<<"$copied")
second=$(sed -n 2p <<<"$copied")
check "the first line tells how the game began: $first" \
  test "$first" = "Round 1 · The game begins: Player 1, Player 2 and Player 3, 3000 each."
check "the second line tells the roll and where the token went: $second" roll_line "$second"

check "the game is still running" kill -0 "$game_pid"
echo "screenshots in $shots"
[ "$failures" -eq 0 ]
