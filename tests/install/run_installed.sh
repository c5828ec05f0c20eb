#!/usr/bin/env bash
# Installs the Debian package into a scratch root and starts the game the way the desktop's menu
# does, from its entry's Exec line resolved in that root, on a private X server (Xvfb); the game's
# window must appear with its title, belong to the entry and carry its icon. The scratch root is
# removed afterwards.
# Usage: run_installed.sh DEB_DIR APP_ID
set -euo pipefail
# From the end-to-end scripts' session.sh: need, start_x, check (failures), and on exit the game
# (game_pid) and the X server stopped before on_exit.
# shellcheck source=SCRIPTDIR/../e2e/session.sh
source "$(dirname "$0")/../e2e/session.sh"
debs=$1
app_id=$2
need Xvfb xdotool xprop dpkg-deb
deb=$(ls "$debs"/velkaran_*.deb | head -n 1)
root=$(mktemp -d)
on_exit() { rm -rf "$root"; }

dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/$app_id.desktop
[ -f "$entry" ] || { echo "FAIL no menu entry $entry in the package"; exit 1; }
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

# The Exec line: a program name looked up on the installed system's PATH (a Debian user's PATH,
# which holds the games' /usr/games), or an absolute path; field codes (%f, %u, ...) stand for
# files, and the menu gives none.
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

start_x "$root/run"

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
