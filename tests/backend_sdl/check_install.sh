#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the three programs in bin, the assets in
# share/karvelon, the desktop entry and the icons; the installed game starts
# headless from its own assets (a broken installed balance document is the one
# it complains about), with no help from the variables the build tree sets.
set -u
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }
prefix="$tmp/prefix"

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install exited $?"; exit 1; }

for program in karvelon karvelon-sim karvelon-arena; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
for asset in data/game_start_values.json data/debug_filters.json generated/globe/countries.json generated/globe/flags/fr.png; do
  [ -s "$prefix/share/karvelon/$asset" ] || fail "share/karvelon/$asset is not installed"
done

desktop="$prefix/share/applications/karvelon.desktop"
[ -s "$desktop" ] || fail "no desktop entry"
for line in '^\[Desktop Entry\]$' '^Type=Application$' '^Name=' '^Exec=karvelon$' '^Icon=karvelon$' '^Categories=.*Game;'; do
  grep -q "$line" "$desktop" || fail "the desktop entry has no line matching $line"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
fi

icons=0
for icon in "$prefix"/share/icons/hicolor/*/apps/karvelon.png; do
  [ -s "$icon" ] || continue
  icons=$((icons + 1))
  size=$(basename "$(dirname "$(dirname "$icon")")")
  head -c 8 "$icon" | od -An -tx1 | grep -q "89 50 4e 47 0d 0a 1a 0a" || fail "$icon is not a PNG"
  # The PNG's own width and height (IHDR) match the folder it sits in.
  wh=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [ "$wh" = "$size" ] || fail "$icon is $wh, in the folder $size"
done
[ $icons -ge 1 ] || fail "no icon under share/icons/hicolor/<size>/apps"

# The installed game, run from anywhere, with none of the build tree's variables.
cd "$tmp"
run() { env -u KARVELON_ASSETS_DIR -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/karvelon" "$@"; }
run --help >/dev/null || fail "the installed karvelon --help exited $?"
run --headless --frames 20 --offline --data-dir "$tmp/data" >/dev/null 2>"$tmp/err" \
  || fail "the installed game exited $?: $(cat "$tmp/err")"
[ -s "$tmp/data/hrdt" ] || fail "the installed game wrote no player data"
grep -qi "globe atlas\|cannot be read" "$tmp/err" && fail "the installed game missed assets: $(cat "$tmp/err")"

# It reads the installed document, not the source tree's.
echo '{ broken' >"$prefix/share/karvelon/data/game_start_values.json"
run --headless --frames 5 --offline --data-dir "$tmp/data2" >/dev/null 2>"$tmp/err"; code=$?
[ $code -eq 2 ] || fail "a broken installed balance document exited $code, not 2"
grep -q "$prefix/share/karvelon" "$tmp/err" || fail "the complaint does not name the installed document: $(cat "$tmp/err")"

[ $status -eq 0 ] && echo "install: ok"
exit $status
