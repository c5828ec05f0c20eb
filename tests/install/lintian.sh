#!/usr/bin/env bash
# Runs Debian's own judge, lintian, on the built package and fails on any error, warning or info
# it reports: what Debian's archive would reject, what it asks to mend, and what its packaging
# tools would have done (a stripped binary's notes, hardening). Pedantic and experimental remarks
# are shown but pass: lintian itself says to expect false positives from them. Overridden tags,
# if the package ever carries an override file, are listed with an O: and pass.
# Usage: lintian.sh DEB_DIR
set -euo pipefail
debs=$1
command -v lintian >/dev/null || { echo "missing lintian (scripts/install-deps --test)"; exit 1; }
deb=$(ls "$debs"/velkaran_*.deb | head -n 1)
lintian --version
# As root, lintian adds "running with root privileges is not recommended!" on its error output
# (it unpacks packages of unknown origin) and judges the same; the package here is our own.
rc=0
out=$(lintian --display-info --pedantic --display-experimental --show-overrides \
              --tag-display-limit 0 --fail-on error,warning,info "$deb" 2>"$debs/lintian.err") ||
  rc=$?
grep -v 'running with root privileges is not recommended' "$debs/lintian.err" || true
[ -z "$out" ] || echo "$out"
[ "$rc" -ne 1 ] || { echo "FAIL lintian could not judge $(basename "$deb")"; exit 1; }
if [ "$rc" -ne 0 ] || grep -Eq '^[EWI]: ' <<<"$out"; then
  echo "FAIL lintian finds errors, warnings or infos in $(basename "$deb")"
  exit 1
fi
echo "ok   lintian: no errors, warnings or infos in $(basename "$deb")"
