#!/usr/bin/env bash
# Installs the Debian package into a scratch root and starts the game the way the desktop's menu
# does, from its entry's Exec line resolved in that root, on a private X server (Xvfb); the game's
# window must appear with its title, belong to the entry and carry its icon. The scratch root is
# removed afterwards.
# Usage: run_installed.sh DEB_DIR APP_ID
set -euo pipefail
debs=$1
app_id=$2
for tool in Xvfb xdotool xprop dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps --test)"; exit 1; }
done
deb=$(ls "$debs"/velkaran_*.deb | head -n 1)
root=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT

failures=0
check() { # check "what" condition...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/$app_id.desktop
[ -f "$entry" ] || { echo "FAIL no menu entry $entry in the package"; exit 1; }
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

# The Exec line: a program name looked up on the installed system's PATH, or an absolute path;
# field codes (%f, %u, ...) stand for files the game does not take.
exec_line=$(key Exec)
read -r -a argv <<<"$(sed 's/ %[fFuUick]//g' <<<"$exec_line")"
program=${argv[0]}
if [[ $program == /* ]]; then
  installed=$root$program
else
  installed=""
  for dir in /usr/local/bin /usr/bin /bin /usr/games; do
    [ -x "$root$dir/$program" ] && { installed=$root$dir/$program; break; }
  done
fi
check "Exec=$exec_line names a program of the package" test -n "$installed"
[ -n "$installed" ] || exit 1
check "the icon $(key Icon) is in the package" \
  test -f "$root/usr/share/icons/hicolor/scalable/apps/$(key Icon).svg"

# A private X server on a free display.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 20 display <&3 || { echo "FAIL Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$root/run}
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=xcb "$installed" "${argv[@]:1}" &
game_pid=$!
win=""
for _ in $(seq 1 150); do
  win=$(xdotool search --name '^Velkaran v1\.0$' 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
check "the window \"Velkaran v1.0\" appears" test -n "$win"
[ -n "$win" ] || exit 1
check "the window is the installed game's" test "$(xdotool getwindowpid "$win")" = "$game_pid"
# The desktop ties a window to its menu entry (and the entry's icon) by the window's class.
wm_class=$(xprop -id "$win" WM_CLASS)
echo "$wm_class"
check "its class is the entry's StartupWMClass $(key StartupWMClass)" \
  grep -q "\"$(key StartupWMClass)\"\$" <<<"$wm_class"
check "it shows an icon" bash -c "xprop -id $win _NET_WM_ICON | grep -q 'Icon ('"
[ "$failures" -eq 0 ]
