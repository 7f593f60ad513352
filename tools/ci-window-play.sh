#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, clicks it with real pointer events, presses keys, and
# closes it in order; then checks exit codes for bad options and a second copy.
set -euo pipefail
GAME="$1"
DATA="$(mktemp -d)"
DISPLAY_NUM=:$((90 + RANDOM % 9))
Xvfb "$DISPLAY_NUM" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null || true; rm -rf "$DATA"' EXIT
export DISPLAY="$DISPLAY_NUM"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break || sleep 0.1; done 2>/dev/null || sleep 2

fail() { echo "window play: $*" >&2; exit 1; }

"$GAME" --size 1280x720 --data-dir "$DATA" >"$DATA/out.txt" 2>&1 &
PID=$!
WIN=""
for _ in $(seq 100); do
  WIN="$(xdotool search --sync --onlyvisible --pid $PID 2>/dev/null | head -n1 || true)"
  [ -n "$WIN" ] && break
  sleep 0.1
done
[ -n "$WIN" ] || fail "no window appeared"

# A second copy on the same data folder is refused with one line and exit code 1.
set +e
"$GAME" --data-dir "$DATA" >/dev/null 2>"$DATA/second.txt"
second=$?
set -e
[ "$second" -eq 1 ] || fail "a second copy exited with $second"
[ "$(wc -l <"$DATA/second.txt")" -ge 1 ] || fail "a second copy said nothing"

# Real pointer events: taps across the picture where the first screens put their buttons, then keys.
sleep 2
for xy in "640 360" "640 520" "1100 650" "640 600" "200 650"; do
  set -- $xy
  xdotool mousemove --window "$WIN" "$1" "$2" click 1
  sleep 0.7
done
xdotool key --window "$WIN" w a s d space Escape
sleep 1
kill -0 $PID 2>/dev/null || fail "the game stopped while being played: $(tail -n 20 "$DATA/out.txt")"

# Closing in order: SIGTERM goes through the game's quit path, which saves.
kill -TERM $PID
for _ in $(seq 100); do kill -0 $PID 2>/dev/null || break; sleep 0.1; done
kill -0 $PID 2>/dev/null && fail "the game did not quit"
wait $PID || fail "the game exited with $?: $(tail -n 20 "$DATA/out.txt")"
grep -q quitting "$DATA/out.txt" || fail "the game did not quit in order"
[ -s "$DATA/skywarden.db" ] || fail "no save was written"

set +e
"$GAME" --size nonsense >/dev/null 2>&1; bad=$?
set -e
[ "$bad" -eq 2 ] || fail "a bad option exited with $bad"
echo "window play: started, clicked, refused a second copy, quit in order, saved"
