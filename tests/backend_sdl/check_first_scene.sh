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

# Undrawn frames run fast and the arena answers on its own thread: a busy machine
# may answer after the frames are over, so a start that missed it gets ten times
# the frames before it counts as failed.
run() {
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY "$app" --headless --frames "$1" --data-dir "$tmp/data$n-$1" \
    $start >"$tmp/out" 2>"$tmp/err"
}
n=0
while IFS= read -r start; do
  n=$((n + 1))
  run 240 || { fail "'$start' exited $?: $(tail -3 "$tmp/err")"; continue; }
  if ! grep -q "ONLINE SUCCESS!" "$tmp/err" || ! grep -q "HandleAdLoaded event received" "$tmp/err"; then
    run 2400 || { fail "'$start' exited $?: $(tail -3 "$tmp/err")"; continue; }
  fi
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
