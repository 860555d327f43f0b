#!/usr/bin/env bash
# The run's online client and advertisements are up before the first scene,
# whichever scene that is: with no options (the splash), --scene 0 and 1, a shop
# screen, --menu and --battle each start the embedded arena (its health check
# succeeds) and load an interstitial.
set -u
app="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

n=0
while IFS= read -r start; do
  n=$((n + 1))
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY "$app" --headless --frames 240 --data-dir "$tmp/data$n" \
    $start >"$tmp/out" 2>"$tmp/err" || { fail "'$start' exited $?: $(tail -3 "$tmp/err")"; continue; }
  grep -q "ONLINE SUCCESS!" "$tmp/err" || fail "'$start': the online client never started: $(tail -3 "$tmp/err")"
  grep -q "HandleAdLoaded event received" "$tmp/err" || fail "'$start': no advertisement was loaded"
done <<'STARTS'

--scene 0
--scene 1
--scene 3
--menu
--battle 100
--battle 40
STARTS

[ $status -eq 0 ] && echo "first scenes: ok"
exit $status
