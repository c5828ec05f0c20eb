#!/usr/bin/env bash
# The game heard through the real screen reader: Orca (Debian's orca) on the game in its own X
# server with a window manager, a private session bus with the AT-SPI registry, and Orca's speech
# written to a file (orca/orca-customizations.py) that orca_hears.py reads as it plays by keys.
# Usage: orca_hears.sh VELKARAN MODE OUT_DIR   (MODE: play, or computers)
set -euo pipefail
# From session.sh: need, start_x, start_wm.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1 mode=$2 out=$3
need Xvfb openbox xdotool xprop dbus-run-session orca
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "missing at-spi2-core"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi"; exit 1; }
# Orca starts only once for a user: another one running would take this test's place.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "FAIL another Orca of this user is running: $(pgrep -u "$(id -u)" -x orca | tr '\n' ' ')"
  exit 1
fi

start_x
start_wm
mkdir -p "$out"
status=0
# Orca, the reader's bus and its registry all live inside this private session bus.
timeout 560 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca_hears.py" "$game" "$mode" \
  "$out" >"$out/run-$mode.txt" 2>&1 || status=$?
grep -v -e 'fd limit' -e 'XGetInputFocus' -e 'dbus-daemon' -e 'AT-SPI: ' -e 'keyEventError' "$out/run-$mode.txt" || true
exit "$status"
