#!/usr/bin/env bash
# Starts the real game in a window on a virtual display and plays its first minute with real pointer and key
# events: accepts the privacy panel, waits out the first-run tuning, presses Play, walks the hero, quits in order
# and finds the save. Then checks the exit codes of a second copy and of a bad option.
set -euo pipefail
GAME="$1"
DATA="$(mktemp -d)"
DISPLAY_NUM=:$((90 + RANDOM % 9))
Xvfb "$DISPLAY_NUM" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null || true; rm -rf "$DATA"' EXIT
export DISPLAY="$DISPLAY_NUM"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break || sleep 0.1; done

LOG="$DATA/out.txt"
fail() { echo "window play: $*" >&2; tail -n 30 "$LOG" >&2 || true; exit 1; }
# Waits until the log has a line matching $1, up to $2 seconds.
wait_for() { for _ in $(seq $(($2 * 10))); do grep -q "$1" "$LOG" && return 0; sleep 0.1; done; return 1; }
# Clicks window pixel (x, y) of the 1280x720 picture.
click() { xdotool mousemove --window "$WIN" "$1" "$2" click 1; }

"$GAME" --size 1280x720 --data-dir "$DATA" >"$LOG" 2>&1 &
PID=$!
WIN=""
for _ in $(seq 100); do
  WIN="$(xdotool search --onlyvisible --pid $PID 2>/dev/null | head -n1 || true)"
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

wait_for "scene Splash loaded" 60 || fail "the first scene did not load"
sleep 2
for _ in 1 2 3; do  # the privacy panel's Accept button
  click 813 499
  wait_for "scene Menu loaded" 10 && break
done
grep -q "scene Menu loaded" "$LOG" || fail "accepting the privacy panel did not reach the menu"
# The first start tunes the game in its own scene and comes back to the menu.
wait_for "scene PerformanceDetecting loaded" 20 || true
for _ in $(seq 60); do
  [ "$(grep -c "scene Menu loaded" "$LOG")" -ge 2 ] && break
  sleep 0.5
done
sleep 1
# The first start greets the player with the house's welcome screen over the menu; its own Play button closes it.
if wait_for "house ad HouseAppOpen shown" 3; then
  sleep 1
  click 1166 52
  sleep 1
fi
for _ in 1 2 3; do  # the menu's Play button
  click 639 333
  wait_for "scene Game loaded" 40 && break
done
grep -q "scene Game loaded" "$LOG" || fail "the menu's Play did not reach the city"
sleep 2
xdotool key --window "$WIN" space
xdotool keydown --window "$WIN" w; sleep 2; xdotool keyup --window "$WIN" w
xdotool keydown --window "$WIN" a; sleep 1; xdotool keyup --window "$WIN" a
kill -0 $PID 2>/dev/null || fail "the game stopped while being played"

# Closing in order: SIGTERM goes through the game's quit path, which saves.
kill -TERM $PID
for _ in $(seq 100); do kill -0 $PID 2>/dev/null || break; sleep 0.1; done
kill -0 $PID 2>/dev/null && fail "the game did not quit"
wait $PID || fail "the game exited with $?"
grep -q quitting "$LOG" || fail "the game did not quit in order"
python3 - "$DATA/skywarden.db" <<'PY' || fail "the save lacks the privacy answer"
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("select key from preferences").fetchall()
sys.exit(0 if any("PPConfirmed" in k for (k,) in rows) else 1)
PY

set +e
"$GAME" --size nonsense >/dev/null 2>&1; bad=$?
set -e
[ "$bad" -eq 2 ] || fail "a bad option exited with $bad"
echo "window play: privacy, tuning, menu, city, walked, quit in order, saved; second copy and bad option refused"
