#!/usr/bin/env bash
# The game's command line as a person meets it: the help names every option,
# bad options and a missing display end with status 2 and one line, and a
# screenshot needs no display at all; a first start writes the player's data;
# --battle opens a country's battle on a fresh profile and refuses bad values.
set -u
app="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

help=$("$app" --help) || fail "--help exited $?"
for option in --screen --data-dir --seed --menu --battle --headless --frames --screenshot --frame-times --pass-times --bot --help --version; do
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

# Every bad --battle value: status 2, one line that names the option.
for value in -1 101 abc "" 7x 1e2; do
  "$app" --headless --frames 1 --battle "$value" --data-dir "$tmp/fresh" 2>"$tmp/err"; code=$?
  [ $code -eq 2 ] || fail "--battle '$value' exited $code, not 2"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "--battle '$value' said more than one line: $(cat "$tmp/err")"
  grep -q -- "--battle" "$tmp/err" || fail "--battle '$value' does not say which option"
done

# A country's battle on a fresh profile: the first battle counts as won and the
# country opens; the battle runs its frames and the game ends well.
env -u DISPLAY -u WAYLAND_DISPLAY "$app" --battle 50 --headless --frames 120 --seed 7 --screen 1280x720 \
  --data-dir "$tmp/country" >/dev/null 2>"$tmp/err" || fail "--battle 50 --headless exited $?: $(cat "$tmp/err")"
tr -d ' \n' <"$tmp/country/dflt" | grep -q '"IS_FIRST_BATTLE_COMPLETED":true' \
  || fail "--battle 50 did not mark the first battle won"
statuses=$(tr -d ' \n' <"$tmp/country/cntrs" | sed 's/.*"COUNTRY_STATUSES":\[\([^]]*\)\].*/\1/')
[ "$(cut -d, -f51 <<<"$statuses")" = 1 ] || fail "--battle 50 did not open country 50 out of turn: $statuses"
[ "$(cut -d, -f100 <<<"$statuses")" = 2 ] || fail "--battle 50 changed country 99: $statuses"
# That profile has won the first battle: it cannot be opened again.
"$app" --headless --frames 1 --battle 100 --data-dir "$tmp/country" 2>"$tmp/err"; code=$?
[ $code -eq 2 ] || fail "--battle 100 after the first battle exited $code, not 2"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "--battle 100 after the first battle said more than one line: $(cat "$tmp/err")"
grep -q -- "--battle" "$tmp/err" || fail "--battle 100 after the first battle does not say which option"

# A country's battle drawn offscreen, on another fresh profile.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$app" --screenshot "$tmp/country.png" --frames 10 \
  --screen 480x270 --battle 50 --data-dir "$tmp/country2" >/dev/null 2>"$tmp/err" \
  || fail "--screenshot --battle 50 exited $?: $(cat "$tmp/err")"
head -c 8 "$tmp/country.png" | od -An -tx1 | grep -q "89 50 4e 47 0d 0a 1a 0a" || fail "the battle screenshot is not a PNG"

# Frame times of the largest attack: one line per timed frame after a header,
# the soldiers of that attack all in the area, and the figures on the output.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$app" --battle 0 --frame-times "$tmp/times.txt" --frames 4 \
  --pass-times --screen 320x180 --data-dir "$tmp/times" >"$tmp/out" 2>"$tmp/err" \
  || fail "--frame-times exited $?: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/times.txt")" -eq 5 ] || fail "--frame-times --frames 4 wrote $(wc -l <"$tmp/times.txt") lines, not 5"
grep -q "median .* p99 " "$tmp/out" || fail "--frame-times printed no median and p99: $(cat "$tmp/out")"
soldiers=$(sed -n 's/.*largest attack \([0-9]*\) soldiers.*/\1/p' "$tmp/out")
[ -n "$soldiers" ] && [ "$soldiers" -gt 0 ] || fail "--frame-times names no attack: $(cat "$tmp/out")"
[ "$(awk 'NR > 1 { print $NF }' "$tmp/times.txt" | sort -n | head -1)" -ge "$soldiers" ] \
  || fail "frames were timed before the whole attack was in: $(cat "$tmp/times.txt")"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$app" --menu --frame-times "$tmp/menu.txt" --frames 4 \
  --data-dir "$tmp/menu" >"$tmp/out" 2>"$tmp/err" || fail "--menu --frame-times exited $?: $(cat "$tmp/err")"
grep -q "first frame [0-9]* ms after start.*median .* p99 " "$tmp/out" \
  || fail "--menu --frame-times printed no first frame, median and p99: $(cat "$tmp/out")"
for bad in "--frame-times $tmp/x.txt" "--frame-times $tmp/x.txt --battle 0 --headless" "--pass-times --battle 0" \
  "--menu --battle 3"; do
  # shellcheck disable=SC2086
  "$app" $bad --data-dir "$tmp/times" 2>"$tmp/err"; code=$?
  [ $code -eq 2 ] || fail "'$bad' exited $code, not 2"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "'$bad' said more than one line: $(cat "$tmp/err")"
done

# A data folder that cannot keep progress, or one another game holds: status 2, one line, nothing played.
"$app" --headless --frames 1 --data-dir "$tmp/country/cntrs" 2>"$tmp/err"; code=$?
[ $code -eq 2 ] || fail "a file as --data-dir exited $code, not 2"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "a file as --data-dir said more than one line: $(cat "$tmp/err")"
env -u DISPLAY -u WAYLAND_DISPLAY "$app" --headless --frames 100000 --data-dir "$tmp/held" >/dev/null 2>&1 &
holder=$!
# A busy machine may take a while to bring the first game up.
for _ in $(seq 600); do [ -f "$tmp/held/hrdt" ] && break; sleep 0.1; done
"$app" --headless --frames 1 --data-dir "$tmp/held" 2>"$tmp/err"; code=$?
kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null
[ $code -eq 2 ] || fail "a second game on one data folder exited $code, not 2"
grep -q "in use" "$tmp/err" || fail "a second game on one data folder did not say why: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "a second game on one data folder said more than one line: $(cat "$tmp/err")"

# A real window, where there is a display server to open it on.
if command -v xvfb-run >/dev/null 2>&1; then
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$app" --battle 50 --frames 60 --screen 800x450 \
    --data-dir "$tmp/window" >/dev/null 2>"$tmp/err" || fail "a windowed battle under Xvfb exited $?: $(cat "$tmp/err")"
else
  echo "skipped: a windowed battle (no xvfb-run on this machine)"
fi

[ $status -eq 0 ] && echo "karvelon command line: ok"
exit $status
