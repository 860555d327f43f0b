#!/usr/bin/env bash
# The game's command line as a person meets it: the help names every option,
# bad options and a missing display end with status 2 and one line, and a
# screenshot needs no display at all; a first start writes the player's data.
set -u
app="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

help=$("$app" --help) || fail "--help exited $?"
for option in --screen --data-dir --seed --battle --headless --frames --screenshot --help --version; do
  grep -q -- "$option" <<<"$help" || fail "--help does not mention $option"
done
"$app" --version | grep -q '^karvelon [0-9]' || fail "--version"

"$app" --screen 12by7 2>"$tmp/err"; code=$?
[ $code -eq 2 ] || fail "a bad --screen exited $code, not 2"
grep -q -- "--screen" "$tmp/err" || fail "a bad --screen does not say which option"

env -u DISPLAY -u WAYLAND_DISPLAY "$app" --data-dir "$tmp/data" 2>"$tmp/err"; code=$?
[ $code -eq 2 ] || fail "without a display karvelon exited $code, not 2"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "without a display karvelon said more than one line: $(cat "$tmp/err")"
grep -qi "display" "$tmp/err" || fail "the no-display message does not say why"

env -u DISPLAY -u WAYLAND_DISPLAY "$app" --headless --frames 3 --data-dir "$tmp/data" >/dev/null 2>&1 \
  || fail "--headless --frames 3 exited $?"
[ -d "$tmp/data" ] || fail "--data-dir was not created"

env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$app" --screenshot "$tmp/shot.png" --frames 5 \
  --screen 320x180 --battle 100 --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/err" || fail "--screenshot exited $?: $(cat "$tmp/err")"
[ -s "$tmp/shot.png" ] || fail "no screenshot written"
head -c 8 "$tmp/shot.png" | od -An -tx1 | grep -q "89 50 4e 47 0d 0a 1a 0a" || fail "the screenshot is not a PNG"

# A first start on an empty folder leaves the whole data folder behind.
env -u DISPLAY -u WAYLAND_DISPLAY "$app" --headless --frames 5 --data-dir "$tmp/fresh" >/dev/null 2>&1 \
  || fail "a first headless start exited $?"
for record in dflt cntrs hrdt hndgnu mchngnu shtgnu gssgnu msslrnu frzcrclu bnsdt dlygftdt prefs.json device_id; do
  [ -s "$tmp/fresh/$record" ] || fail "a first start did not write $record"
done
env -u DISPLAY -u WAYLAND_DISPLAY "$app" --headless --frames 30 --battle 99 --data-dir "$tmp/fresh" >/dev/null 2>&1 \
  || fail "a headless battle exited $?"
"$app" --headless --battle 101 --data-dir "$tmp/fresh" 2>"$tmp/err"; code=$?
[ $code -eq 2 ] || fail "--battle 101 exited $code, not 2"
grep -q -- "--battle" "$tmp/err" || fail "--battle 101 does not say which option"

[ $status -eq 0 ] && echo "karvelon command line: ok"
exit $status
