#!/usr/bin/env bash
# One person against two Hard computers: the real program in a real X server (Xvfb), the seats'
# levels chosen by clicks and by keys, a few rounds played as the person, offers answered, and the
# computers' walks and capital checked on screenshots. Usage: play_with_computers.sh VELKARAN SHOT_DIR
set -euo pipefail
# From session.sh: need, start_x, start_game (game_pid, win), locate_window (win_x, win_y), check,
# shots_in, px, click, shot, pixel, near, red, and the layout's board_, setup_, dice_, business_x/_y.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1
shots_in "$2"
need Xvfb xdotool import convert md5sum
click_pause=0.2

# A digest of the pixels of a client-area rectangle.
crop() { # crop NAME X Y W H (twips)
  local x=$(( $(px "$2") + win_x )) y=$(( $(px "$3") + win_y ))
  local w=$(( $(px $(( $2 + $4 ))) - $(px "$2") )) h=$(( $(px $(( $3 + $5 ))) - $(px "$3") ))
  convert "$shots/$1.png" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | md5sum | cut -c1-32
}
blue() { local IFS=,; read -r r g b <<<"$1"; (( b > 150 && r < 120 )); }
green() { local IFS=,; read -r r g b <<<"$1"; (( g > 120 && r < 110 && b < 130 )); }
dark() { local IFS=,; read -r r g b <<<"$1"; (( r < 80 && g < 80 && b < 80 )); }
differ() { [ "$1" != "$2" ]; }
# Whether a client-area rectangle holds black lettering: a live button's caption is black, a
# switched-off one's grey.
lettered() { # lettered NAME X Y W H (twips)
  local x=$(( $(px "$2") + win_x )) y=$(( $(px "$3") + win_y ))
  local w=$(( $(px $(( $2 + $4 ))) - $(px "$2") )) h=$(( $(px $(( $3 + $5 ))) - $(px "$3") ))
  local n
  n=$(convert "$shots/$1.png" -crop "${w}x${h}+${x}+${y}" +repage -colorspace gray \
        -threshold 25% -negate -format "%[fx:int(mean*w*h+0.5)]" info:)
  (( n > 5 ))
}

offer_x=$((board_x + 120)) offer_y=$((board_y + 3840))
seat_y=(0 150 525 885) # the pictures of seats 1 to 3 in the setup panel
capital_2=(6285 1410 990 255) capital_3=(7680 1395 990 255) # Kapital_l(2), Kapital_l(3)
# On square 1 the tokens of players 1 to 3 stand side by side; a point in each, in its colour.
token_x=(0 758 502 246) token_y=697

start_x
start_game "$game"
# The window placed and the setup panel grey: what the first click needs.
placed() { locate_window; [ "$win_x $win_y" = "139 -7" ]; }
wait_until 10 placed || true
setup_grey() { near "$(pixel "$1" $((setup_x + 6000)) $((setup_y + 3600)))" 192 192 192; }
shot_when 0-setup setup_grey 0-setup

# Three players. A seat's picture goes round person, computer easy, normal, hard and a person
# again: seat 2 by clicks on its picture, seat 3 by Space on it (key 3 puts the focus on the
# number, five Tabs on seat 3's picture). Each step shows another picture, the fourth the
# person's face again, and going round once more to Hard shows the same Hard robot as before.
click $((setup_x + 240 + 210 + 247)) $((setup_y + 2100 + 840 + 202))
shot 1-people
seat_crop() { crop "$1" $((setup_x + 4740)) $((setup_y + ${seat_y[$2]})) 300 300; }
go_round() { # go_round SEAT HOW, HOW "click" or "key": the round, then three steps to Hard
  local p=$1 how=$2 face now prev hard="" step n=0
  # The face as it shows now, with the focus ring when the keys took the focus there.
  shot "seat$p-start"
  face=$(seat_crop "seat$p-start" "$p")
  prev=$face
  step_seat() {
    if [ "$how" = click ]; then click $((setup_x + 4740 + 150)) $((setup_y + ${seat_y[p]} + 150))
    else key space; fi
  }
  # Each step's face is shot once it shows what the check asks: another robot, or the person.
  stepped() { # stepped NAME STEP
    if [ "$2" = person ]; then test "$(seat_crop "$1" "$p")" = "$face"
    else differ "$(seat_crop "$1" "$p")" "$prev"; fi
  }
  for step in easy normal hard person; do
    step_seat
    shot_when "seat$p-$step" stepped "seat$p-$step" "$step"
    now=$(seat_crop "seat$p-$step" "$p")
    if [ "$step" = person ]; then
      check "seat $p ($how): the fourth step gives it back to a person" test "$now" = "$face"
    else
      check "seat $p ($how): $step shows another robot" differ "$now" "$prev"
      # The visor's upper middle, dark at every level, between the eyes or above the slits.
      check "seat $p ($how): $step shows the robot's dark visor" \
        dark "$(pixel "seat$p-$step" $((setup_x + 4740 + 150)) $((setup_y + ${seat_y[p]} + 128)))"
    fi
    [ "$step" = hard ] && hard=$now
    prev=$now
  done
  for n in 1 2 3; do step_seat; done
  hard_again() { test "$(seat_crop "seat$p-chosen" "$p")" = "$hard"; }
  shot_when "seat$p-chosen" hard_again
  check "seat $p ($how): three more steps show the Hard robot again" \
    test "$(seat_crop "seat$p-chosen" "$p")" = "$hard"
}
key() { xdotool key --window "$win" "$@"; }
go_round 2 click
# Seat 3's picture is taken as it stands once the focus ring shows on it.
shot 2-seat3
unfocused=$(seat_crop 2-seat3 3)
key 3
for n in 1 2 3 4 5; do key Tab; done
focused() { differ "$(seat_crop 2-seat3-focused 3)" "$unfocused"; }
shot_when 2-seat3-focused focused
go_round 3 key
shot 2-computers
check "seat 1 keeps the person's face" \
  red "$(pixel 2-computers $((setup_x + 4740 + 150)) $((setup_y + ${seat_y[1]} + 150)))"

click $((setup_x + 5025 + 607)) $((setup_y + 2820 + 345))
tokens_shown() { blue "$(pixel 3-game "${token_x[2]}" $token_y)" && green "$(pixel 3-game "${token_x[3]}" $token_y)"; }
shot_when 3-game tokens_shown
check "the computers' tokens stand on square 1" \
  eval 'blue "$(pixel 3-game ${token_x[2]} $token_y)" && green "$(pixel 3-game ${token_x[3]} $token_y)"'
start_capital_2=$(crop 3-game "${capital_2[@]}")
start_capital_3=$(crop 3-game "${capital_3[@]}")

# Play as the person until two of its turns have passed and the computers have walked, at
# most 85 s (a busy machine slows the computers' paced clicks): roll when it is the person's
# turn and the dice are offered, "Next" when offered, answer every offer put to the person.
# Clicks during a walk or a computer's turn are refused by the game, so the loop only looks and
# clicks.
left_2=false left_3=false
turns=0 offers=0 answered=0 asked=0 stuck=0
deadline=$((SECONDS + 85))
while (( SECONDS < deadline )); do
  shot now
  blue "$(pixel now ${token_x[2]} $token_y)" || left_2=true
  green "$(pixel now ${token_x[3]} $token_y)" || left_3=true
  if near "$(pixel now $((offer_x + 60)) $((offer_y + 1780)))" 192 192 192; then
    # An offer waits; the person answers those put to the person (the buttons are live).
    # "Sell", "Keep", "Ask for" and its amount in a row: "Keep" at 1095, "Sell" at 120.
    if lettered now $((offer_x + 1095 + 90)) $((offer_y + 1320 + 90)) 735 240; then
      offers=$((offers + 1))
      cp "$shots/now.png" "$shots/4-offer.png"
      if (( offers % 3 == 2 )); then
        # A price asked instead, typed in the amount beside "Ask for": far beyond what the
        # contract is worth to the computer, which answers it once, and no.
        click $((offer_x + 3165 + 510)) $((offer_y + 1320 + 210))
        xdotool type --delay 50 99999
        click $((offer_x + 2070 + 517)) $((offer_y + 1320 + 210))
        asked=$((asked + 1))
      elif (( offers % 2 == 1 )); then click $((offer_x + 1095 + 457)) $((offer_y + 1320 + 210))
      else click $((offer_x + 120 + 457)) $((offer_y + 1320 + 210)); fi
      for _ in 1 2 3 4 5 6 7 8 9 10; do
        sleep 0.3
        shot answered
        if near "$(pixel answered $((offer_x + 60)) $((offer_y + 1780)))" 255 255 255; then
          answered=$((answered + 1))
          break
        fi
      done
    fi
  elif red "$(pixel now $((dice_x + 270)) $((dice_y + 300)))"; then
    # The person's own face in the dice panel: the person's turn.
    if near "$(pixel now $((dice_x + 255 + 60)) $((dice_y + 1800 + 60)))" 128 255 255; then
      click $((dice_x + 255 + 727)) $((dice_y + 1800 + 202))
      stuck=$((stuck + 1))
      if (( stuck > 3 )); then
        # "Next" refused: the jail's tries are spent; leave it through the business panel.
        click $((4035 + 120 + 160)) $((1290 + 120 + 157))
        click $((business_x + 60 + 165 + 200)) $((business_y + 1095 + 1785 + 97))
        click $((business_x + 2265 + 427)) $((business_y + 2835 + 247))
        stuck=0
      fi
    elif near "$(pixel now $((dice_x + 165 + 60)) $((dice_y + 1290 + 60)))" 255 255 128; then
      click $((dice_x + 165 + 847)) $((dice_y + 1290 + 202))
    fi
  else
    (( stuck > 0 )) && turns=$((turns + 1))
    stuck=0
  fi
  if (( turns >= 2 )) && $left_2 && $left_3 &&
     differ "$(crop now "${capital_2[@]}")" "$start_capital_2" &&
     differ "$(crop now "${capital_3[@]}")" "$start_capital_3"; then
    break
  fi
  sleep 0.3
done
cp "$shots/now.png" "$shots/5-played.png"
echo "after $SECONDS s: $turns of the person's turns passed, $offers offers put to the person, $answered answered, $asked by a price asked"

check "the person's turns passed" test "$turns" -ge 2
check "computer 2's token walked" $left_2
check "computer 3's token walked" $left_3
check "computer 2's capital changed" differ "$(crop 5-played "${capital_2[@]}")" "$start_capital_2"
check "computer 3's capital changed" differ "$(crop 5-played "${capital_3[@]}")" "$start_capital_3"
check "every offer answered closed the offer panel" test "$answered" -eq "$offers"
check "the game is still running" kill -0 "$game_pid"
echo "screenshots in $shots"
[ "$failures" -eq 0 ]
