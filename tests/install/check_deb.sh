#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder and checks what it holds and what it
# asks for: the game in /usr/games, its menu entry, icons, metainfo, manual page, changelog and
# copyright; as dependencies the packages of every
# library the game links, the Qt platform plugins and the fonts, and nothing that is only needed
# to build. Leaves the package for the end-to-end test.
# Usage: check_deb.sh BUILD_DIR OUT_DIR APP_ID METAINFO
set -euo pipefail
build=$1
out=$2
app_id=$3
metainfo=$4
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog objdump file appstreamcli; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps)"; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }

failures=0
check() { # check "what" condition...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
deb=$out/velkaran_${version}_$(dpkg --print-architecture).deb
check "the package $(basename "$deb") is built" test -s "$deb"
[ -s "$deb" ] || exit 1

dpkg-deb --info "$deb"
dpkg-deb -c "$deb" >"$out/files.txt"
has() { grep -Eq " \./$1\$" "$out/files.txt"; }
check "it holds the game in /usr/games" has usr/games/velkaran
check "nothing in /usr/bin" bash -c "! grep -q ' \./usr/bin/' '$out/files.txt'"
check "it holds the manual page velkaran(6)" has "usr/share/man/man6/velkaran\.6\.gz"
check "it holds the changelog" has "usr/share/doc/velkaran/changelog\.gz"
check "it holds the copyright" has "usr/share/doc/velkaran/copyright"
check "it holds the menu entry" has "usr/share/applications/$app_id\.desktop"
check "it holds the metainfo" has "usr/share/metainfo/$app_id\.metainfo\.xml"
check "it holds the type of a saved game" has "usr/share/mime/packages/$app_id\.xml"
for side in 16 32 48 64 128 256; do
  check "it holds the $side px icon" has "usr/share/icons/hicolor/${side}x$side/apps/$app_id\.png"
done
check "it holds the scalable icon" has "usr/share/icons/hicolor/scalable/apps/$app_id\.svg"
check "the game is executable" grep -Eq '^-rwxr-xr-x .* \./usr/games/velkaran$' "$out/files.txt"

field() { dpkg-deb -f "$deb" "$1"; }
check "package velkaran" test "$(field Package)" = velkaran
check "version $version, as the metainfo's latest release" test "$(field Version)" = "$version"
check "section games" test "$(field Section)" = games
check "a maintainer" test -n "$(field Maintainer)"
check "a description" test -n "$(field Description)"

# The names the package depends on, without versions or alternatives' bars.
depends=$(field Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$' | sort -u)
depends_on() { grep -qx "$1" <<<"$names"; }
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation \
         fonts-comic-neue fonts-dejavu-core; do
  check "depends on $p" depends_on "$p"
done
dev=$(grep -E -- '-dev$|^(g\+\+|gcc|cmake|ninja-build|pkg-config)$' <<<"$names" || true)
check "depends on nothing only needed to build${dev:+: $dev}" test -z "$dev"

# Every dependency names a real package at a version this Debian has: apt would install it.
apt_says=$(timeout 120 apt-get install -s "$deb" 2>&1) || true
check "apt can install it (simulated)" grep -q '^Conf velkaran ' <<<"$apt_says"
grep -q '^Conf velkaran ' <<<"$apt_says" || tail -n 20 <<<"$apt_says"

# Every library the game links directly must come from a package it depends on.
dpkg-deb -x "$deb" "$out/root"
# The metainfo as a software centre reads it from the installed files: its launchable menu entry
# must be there beside it.
tree_says=$(appstreamcli validate-tree --no-net "$out/root" 2>&1) || true
check "appstreamcli validate-tree finds the record and its menu entry" \
  grep -q 'Validation was successful' <<<"$tree_says"
grep -Eq '^ *[EWI]: ' <<<"$tree_says" && { echo "$tree_says"; check "no remarks on the installed record" false; }
# The changelog's latest entry is this version (lintian judges the rest of the changelog, the
# copyright and the manual page, but not this, nor whether the copyright is machine-readable).
doc=$out/root/usr/share/doc/velkaran
changelog_version=$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
check "the changelog's latest entry is $version (it says ${changelog_version:-nothing})" \
  test "$changelog_version" = "$version"
dep5='^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$'
check "the copyright is machine-readable" grep -q "$dep5" "$doc/copyright"
check "the copyright points to /usr/share/common-licenses/GPL-3" \
  grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright"
game=$out/root/usr/games/velkaran
ldd_out=$(ldd "$game")
for lib in $(objdump -p "$game" | awk '/NEEDED/ { print $2 }'); do
  path=$(awk -v l="$lib" '$1 == l && $2 == "=>" { print $3 }' <<<"$ldd_out")
  owner=""
  for candidate in "$path" "$(readlink -f "$path")" "/usr$path"; do
    owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [ -n "$owner" ] && break
  done
  check "$lib (from ${owner:-no package}) is in the dependencies" depends_on "${owner:-?}"
done
[ "$failures" -eq 0 ]
