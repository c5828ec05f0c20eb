#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root and checks that the desktop knows a saved game:
# the type's definition is installed where shared-mime-info reads it, and once the databases are
# built as the package's triggers build them, the type is named for *.velkaran and opens with the
# game's menu entry (xdg-mime). The scratch root is removed afterwards.
# Usage: mime_type.sh DEB_DIR APP_ID
set -euo pipefail
debs=$1
app_id=$2
for tool in dpkg-deb update-mime-database update-desktop-database xdg-mime; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps --test)"; exit 1; }
done
failures=0
check() { # check "what" condition...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
deb=$(ls "$debs"/velkaran_*.deb | head -n 1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/sys"
share=$root/sys/usr/share
check "the type's definition is in /usr/share/mime/packages" test -f "$share/mime/packages/$app_id.xml"
entry=$share/applications/$app_id.desktop
check "the menu entry takes a file (Exec=velkaran %f)" grep -qx 'Exec=velkaran %f' "$entry"
check "the menu entry opens application/x-velkaran" grep -qx 'MimeType=application/x-velkaran;' "$entry"

# What shared-mime-info's and desktop-file-utils' triggers do on a real install.
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
check "the type is known by its name" test -f "$share/mime/application/x-velkaran.xml"
check "a file ending in .velkaran is of the type" grep -q '^50:application/x-velkaran:\*\.velkaran$' "$share/mime/globs2"
check "a file beginning velkaran-game is of the type" bash -c "grep -qa 'velkaran-game ' '$share/mime/magic'"

# A user with nothing of their own set, on a desktop that reads the scratch root's databases.
home=$root/home
mkdir -p "$home"
default=$(env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  XDG_DATA_HOME="$home/.local/share" XDG_DATA_DIRS="$share" \
  xdg-mime query default application/x-velkaran 2>&1 || true)
echo "xdg-mime query default application/x-velkaran: $default"
check "a saved game opens with the game's menu entry" test "$default" = "$app_id.desktop"
[ "$failures" -eq 0 ]
