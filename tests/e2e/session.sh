# The end-to-end scripts' common session: a private X server, the game's window, clicks and pixels.
# shellcheck shell=bash disable=SC2034 # what it sets is read by the scripts that source it
# Sourced, not run. It provides:
#   XDG_CONFIG_HOME         a fresh empty folder (config_made) for the game's settings, so
#                           that what one test writes never reaches the next, and the
#                           developer's own settings never reach a test; removed on exit
#   need TOOL...            stops the script unless every tool is installed
#   start_x [RUNTIME_DIR]   Xvfb on a free display (DISPLAY set, xvfb_pid); XDG_RUNTIME_DIR
#                           becomes RUNTIME_DIR (made, mode 700) or else a fresh temporary one
#   start_wm                openbox on that display (wm_pid), waited for until it claims the screen
#   start_game COMMAND...   the game in the background (game_pid) and its window (win), or stops
#   locate_window           win_x, win_y: the client area's corner on the screen, in pixels
#   check WHAT CONDITION... prints "ok   WHAT" or "FAIL WHAT" and counts the failures in failures
#   shots_in DIR            where shot writes its screenshots (made if missing)
#   px TWIPS                twips to pixels, 15 to one
#   click X Y               a left click at a client-area point in twips, then click_pause seconds
#   shot NAME               the whole screen into DIR/NAME.png
#   pixel NAME X Y          "R,G,B" of a client-area point in twips on shot NAME, each channel
#                           255 times the stored value plus pixel_round, cut to an integer
#   near "R,G,B" R G B      each channel within 24;   red "R,G,B": a token's red
#   looks NAME X Y R G B    the point of shot NAME is near R G B
#   shot_when NAME TEST...  shot NAME, again every 0.1 s until TEST holds or 10 s pass: a wait on
#                           what the screen shows instead of a fixed sleep; the checks follow
#   wait_until SECONDS TEST...  runs TEST every 0.1 s until it holds or the seconds pass
#   pid_alive PID / pid_ended PID  whether a program the script started still runs or not
#                           (stop and start_game use them; a script must not define these names)
#   board_x/_y, setup_x/_y, dice_x/_y, business_x/_y: the inner board and its panels, in twips
# On exit the game, the window manager and the X server are stopped, each waited for until it is
# gone, and then on_exit runs if the script defines it.

failures=0
xvfb_pid="" wm_pid="" game_pid="" win="" win_x="" win_y="" shots="" runtime_made=""
config_made=$(mktemp -d)
export XDG_CONFIG_HOME=$config_made
click_pause=0.3
pixel_round=0

# stop PID: ends a program this script started and waits until it is gone (killed outright after
# 5 s), so that a script is over only once its X server, window manager and game are: the next
# script's Xvfb takes the same display number at once. No helper process is left behind to hold
# the test's output open.
stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  wait_until 5 pid_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# pid_alive PID: the program runs (neither gone nor ended and waiting to be reaped); pid_ended:
# not.
pid_alive() {
  case "$(ps -o stat= -p "$1" 2>/dev/null)" in "" | Z*) return 1 ;; esac
}
pid_ended() { ! pid_alive "$1"; }

session_end() {
  stop "$game_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  [ -n "$runtime_made" ] && rm -rf "$runtime_made" 2>/dev/null || true
  rm -rf "$config_made" 2>/dev/null || true
  if declare -F on_exit >/dev/null; then on_exit; fi
}
trap session_end EXIT

need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps --test)"; exit 1; }
  done
}

# Xvfb names the display it took on descriptor 3, so parallel runs never pick the same one. It
# must not reset when its last client leaves: the window search that polls while the game starts
# is such a client, and a game that connected as the server reset found no display ("could not
# connect to display :0"; 2 to 4 in each 50 runs of the history's test five at a time, 0 in 70
# with -noreset).
# shellcheck disable=SC2120 # the runtime directory is optional
start_x() {
  local display
  exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
  xvfb_pid=$!
  read -r -t 20 display <&3 || { echo "FAIL Xvfb did not start"; exit 1; }
  export DISPLAY=":$display"
  # A runtime directory of its own, not the one inherited: the accessibility bus and dconf keep
  # their sockets there, and tests run side by side.
  if [ $# -gt 0 ]; then
    export XDG_RUNTIME_DIR=$1
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
  else
    runtime_made=$(mktemp -d)
    export XDG_RUNTIME_DIR=$runtime_made
  fi
}

start_wm() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  # The manager is up once it has claimed the screen.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

start_game() {
  "$@" &
  game_pid=$!
  # 30 s: the two cores may be busy with other tests' games.
  wait_until 30 window_or_end || true
  [ -n "$win" ] && return 0
  if pid_alive "$game_pid"; then
    echo "FAIL the window never appeared"
  else
    echo "FAIL the game ended before its window appeared"
  fi
  exit 1
}

# window_or_end: the game's window is found (win), or the game has ended.
window_or_end() {
  win=$(xdotool search --name '^Velkaran v1\.0$' 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] || pid_ended "$game_pid"
}

# The window places itself a few pixels above the screen's top edge, so win_y may be negative.
locate_window() {
  local position
  position=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p')
  read -r win_x win_y <<<"$position"
}

check() { # check "what" condition...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

shots_in() {
  shots=$1
  mkdir -p "$shots"
}

# Window coordinates come in twips: 15 twips make one pixel.
px() { echo $(( ($1 + 7) / 15 )); }
click() { # click X_TWIPS Y_TWIPS (client area)
  xdotool mousemove --window "$win" "$(px "$1")" "$(px "$2")" click 1
  sleep "$click_pause"
}
shot() { import -window root "$shots/$1.png"; }
# Read off a screenshot of the whole screen, so the window's place is added.
pixel() { # pixel NAME X_TWIPS Y_TWIPS
  local x=$(( $(px "$2") + win_x )) y=$(( $(px "$3") + win_y )) r=$pixel_round
  convert "$shots/$1.png" -format "%[fx:int(255*p{$x,$y}.r+$r)],%[fx:int(255*p{$x,$y}.g+$r)],%[fx:int(255*p{$x,$y}.b+$r)]" info:
}
near() { # near "R,G,B" R G B: each channel within 24
  local IFS=, r g b d; read -r r g b <<<"$1"
  for d in $((r - $2)) $((g - $3)) $((b - $4)); do (( d < 25 && d > -25 )) || return 1; done
}
red() { local IFS=,; read -r r g b <<<"$1"; (( r > 180 && g < 90 && b < 90 )); }
looks() { near "$(pixel "$1" "$2" "$3")" "$4" "$5" "$6"; } # looks NAME X Y R G B

wait_until() { # wait_until SECONDS TEST...
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}
# The shot is taken again until it shows what the test waits for; the deadline passed, the checks
# that follow report what it shows.
shot_when() { # shot_when NAME TEST...
  local name=$1
  shift
  wait_until 10 shot_shows "$name" "$@" || true
}
shot_shows() { shot "$1" && "${@:2}"; }

# Layout of the window (twips): the inner board, and the panels in it.
board_x=1166 board_y=1176
setup_x=$((board_x + 675)) setup_y=$((board_y + 90))
dice_x=$((board_x + 120)) dice_y=$((board_y + 90))
business_x=$((board_x + 4545)) business_y=$((board_y + 4395))
