#!/usr/bin/env bash
# Installs the built game with `cmake --install` under a staging root (DESTDIR) and a prefix of
# its own, as a distribution's packaging does, and checks that every file lands in its standard
# place under both and nowhere else. Leaves the tree for the icon test.
# Usage: install_tree.sh BUILD_DIR STAGING_DIR APP_ID
set -euo pipefail
build=$1
staging=$2
app_id=$3
prefix=/opt/velkaran
rm -rf "$staging"
mkdir -p "$staging"
DESTDIR=$staging cmake --install "$build" --prefix "$prefix" >"$staging.log"

failures=0
check() { # check "what" condition...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
root=$staging$prefix
check "the game in games/" test -x "$root/games/velkaran"
check "the menu entry in share/applications/" test -f "$root/share/applications/$app_id.desktop"
check "the metainfo in share/metainfo/" test -f "$root/share/metainfo/$app_id.metainfo.xml"
for side in 16 32 48 64 128 256; do
  check "the ${side} px icon" test -s "$root/share/icons/hicolor/${side}x${side}/apps/$app_id.png"
done
check "the scalable icon" test -s "$root/share/icons/hicolor/scalable/apps/$app_id.svg"
check "the package's copyright" test -s "$root/share/doc/velkaran/copyright"
check "the changelog, compressed" bash -c "gzip -t '$root/share/doc/velkaran/changelog.gz'"
check "the manual page in share/man/man6/, compressed" \
  bash -c "gzip -t '$root/share/man/man6/velkaran.6.gz'"
outside=$(find "$staging" -type f -not -path "$root/*")
check "nothing outside DESTDIR + prefix${outside:+: $outside}" test -z "$outside"
[ "$failures" -eq 0 ]
