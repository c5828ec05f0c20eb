#!/usr/bin/env bash
# The game read by a screen reader's means: its own X server, a session bus with the AT-SPI
# registry, and screen_reader.py reading the tree from outside. Usage: screen_reader.sh VELKARAN
set -euo pipefail
# From session.sh: need, start_x.
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "$0")/session.sh"
game=$1
need Xvfb xdotool dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "missing at-spi2-core"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi"; exit 1; }

start_x
# The reader's bus and registry start on demand inside this private session bus.
log=$(mktemp)
status=0
timeout 80 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$game" \
  >"$log" 2>&1 || status=$?
grep -v -e 'fd limit' -e 'XGetInputFocus' -e 'dbus-daemon' "$log" || true
rm -f "$log"
exit "$status"
