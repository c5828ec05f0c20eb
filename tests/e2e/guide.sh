#!/usr/bin/env bash
# "How to play" end to end: the real program under Xvfb and openbox, keys through xdotool, the
# guide read through AT-SPI and its screenshots saved in OUT_DIR (guide.py).
# Usage: guide.sh VELKARAN OUT_DIR
set -euo pipefail
# From session.sh: need, start_x, start_wm.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1 out=$2
need Xvfb openbox xdotool xprop dbus-run-session import convert
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "missing at-spi2-core"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi"; exit 1; }

start_x
start_wm
log=$(mktemp)
status=0
timeout 170 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/guide.py" "$game" "$out" \
  >"$log" 2>&1 || status=$?
grep -v -e 'fd limit' -e 'XGetInputFocus' -e 'dbus-daemon' -e 'SpiRegistry' "$log" || true
rm -f "$log"
exit "$status"
