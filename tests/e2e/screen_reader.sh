#!/usr/bin/env bash
# The game read by a screen reader's means: its own X server, a session bus with the AT-SPI
# registry, and screen_reader.py reading the tree from outside. Usage: screen_reader.sh VELKARAN
set -euo pipefail
game=$1
for tool in Xvfb xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps --test)"; exit 1; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "missing at-spi2-core"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi"; exit 1; }

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
read -r -t 20 display <&3 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# The reader's bus and registry start on demand inside this private session bus.
log=$(mktemp)
status=0
timeout 80 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$game" \
  >"$log" 2>&1 || status=$?
grep -v -e 'fd limit' -e 'XGetInputFocus' -e 'dbus-daemon' "$log" || true
rm -f "$log"
exit "$status"
