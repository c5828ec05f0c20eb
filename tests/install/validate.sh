#!/usr/bin/env bash
# Runs the desktop's own validators on the menu entry or the software centres' record, and fails
# on anything they find, down to hints: a desktop shows a flawed entry all the same, only worse.
# Usage: validate.sh entry FILE.desktop | validate.sh metainfo FILE.metainfo.xml
set -euo pipefail
kind=$1
file=$2
case $kind in
entry)
  command -v desktop-file-validate >/dev/null || { echo "missing desktop-file-validate (scripts/install-deps --test)"; exit 1; }
  out=$(desktop-file-validate "$file" 2>&1) || { echo "$out"; echo "FAIL desktop-file-validate"; exit 1; }
  [ -z "$out" ] || { echo "$out"; echo "FAIL desktop-file-validate has remarks"; exit 1; }
  echo "ok   desktop-file-validate $file"
  # A board game that a menu files under Games, Board Games.
  grep -qx 'Categories=Game;BoardGame;' "$file" || { echo "FAIL the categories are not Game;BoardGame;"; exit 1; }
  for key in Name Comment Keywords Exec Icon; do
    grep -q "^$key=." "$file" || { echo "FAIL no $key"; exit 1; }
  done
  echo "ok   categories, name, comment, keywords, exec and icon"
  ;;
metainfo)
  command -v appstreamcli >/dev/null || { echo "missing appstreamcli (scripts/install-deps --test)"; exit 1; }
  out=$(appstreamcli validate --no-net --pedantic "$file" 2>&1) || { echo "$out"; echo "FAIL appstreamcli validate"; exit 1; }
  echo "$out"
  # Errors, warnings and infos all count; only pedantic remarks (P:) pass.
  if grep -Eq '^[EWI]: ' <<<"$out"; then echo "FAIL appstreamcli validate has remarks"; exit 1; fi
  echo "ok   appstreamcli validate --no-net $file"
  # The screenshot's address points into this repository; the picture there must be the one the
  # record describes, at the size it states.
  shot=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\(data/screenshots/[^<]*\)</image>.*|\1 \2 \3|p' "$file")
  read -r width height path <<<"$shot"
  picture=$(dirname "$file")/../$path
  [ -f "$picture" ] || { echo "FAIL no screenshot ${path:-named} in the repository"; exit 1; }
  file "$picture" | grep -q "PNG image data, $width x $height," ||
    { file "$picture"; echo "FAIL the screenshot is not a $width x $height PNG"; exit 1; }
  echo "ok   the screenshot $path is a $width x $height PNG"
  ;;
*)
  echo "usage: validate.sh entry|metainfo FILE"
  exit 2
  ;;
esac
