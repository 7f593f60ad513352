#!/usr/bin/env bash
# Starts the real game in a window on a virtual display and plays its first minute with real pointer and key
# events: accepts the privacy panel, waits out the first-run tuning, presses Play, takes the day's bonus, walks the
# hero and sees the picture move, shrinks the window to one pixel and back, quits in order and finds the save.
# A second start on the same folder, without a sound device, goes straight to the menu. Then checks the exit codes
# of a second copy and of a bad option.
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
# Presses F12 and prints the path of the screenshot the game saved (named by the second: one a second).
shot() {
  local before
  sleep 1.1
  before="$(grep -c "Screenshot saved to location" "$LOG" || true)"
  xdotool key --window "$WIN" F12
  for _ in $(seq 150); do
    [ "$(grep -c "Screenshot saved to location" "$LOG" || true)" -gt "$before" ] && break
    sleep 0.1
  done
  grep "Screenshot saved to location" "$LOG" | tail -n1 | sed 's/.*location: //' || true
}
# How much two screenshots differ: the mean difference of their pixels, 0 to 255.
difference() {
  python3 - "$1" "$2" <<'PY'
import struct, sys, zlib
def pixels(path):
    data = open(path, "rb").read()
    w, h = struct.unpack(">II", data[16:24])
    raw, at = b"", 8
    while at < len(data):
        n, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT": raw += data[at + 8:at + 8 + n]
        at += 12 + n
    raw, bpp, stride = zlib.decompress(raw), 4, w * 4
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line); prev = line
    return rows
a, b = pixels(sys.argv[1]), pixels(sys.argv[2])
total = sum(abs(x - y) for ra, rb in zip(a, b) for x, y in zip(ra[::16], rb[::16]))
print(total // max(1, sum(len(r[::16]) for r in a)))
PY
}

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
# The first start greets the player with the house's welcome screen over the menu; its Continue button closes it.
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
sleep 4
click 640 549  # the first day's bonus panel covers the city: take it
sleep 1

# The hero walks: the picture follows him, far more than it changes while he stands.
still_a="$(shot)"; sleep 1; still_b="$(shot)"
[ -n "$still_a" ] && [ -f "$still_a" ] && [ -f "$still_b" ] || fail "F12 saved no screenshot"
xdotool key --window "$WIN" space
xdotool keydown --window "$WIN" w; sleep 2; xdotool keyup --window "$WIN" w
xdotool keydown --window "$WIN" a; sleep 1; xdotool keyup --window "$WIN" a
walked="$(shot)"
standing=$(difference "$still_a" "$still_b")
moving=$(difference "$still_b" "$walked")
[ "$moving" -gt $((2 * standing + 2)) ] || fail "the picture hardly changed as he walked ($moving against $standing standing)"

# Shrunk to one pixel and back, the game goes on drawing and taking keys.
xdotool windowsize "$WIN" 1 1; sleep 1
kill -0 $PID 2>/dev/null || fail "the game stopped at a window of one pixel"
xdotool windowsize "$WIN" 1280 720; sleep 1
xdotool keydown --window "$WIN" w; sleep 1; xdotool keyup --window "$WIN" w
after="$(shot)"
[ "$(difference "$walked" "$after")" -gt 0 ] || fail "the picture froze after the window came back"
kill -0 $PID 2>/dev/null || fail "the game stopped while being played"

# Closing in order: SIGTERM goes through the game's quit path, which saves.
kill -TERM $PID
for _ in $(seq 100); do kill -0 $PID 2>/dev/null || break; sleep 0.1; done
kill -0 $PID 2>/dev/null && fail "the game did not quit"
wait $PID || fail "the game exited with $?"
grep -q quitting "$LOG" || fail "the game did not quit in order"
python3 - "$DATA/skywarden.db" <<'PY' || fail "the save lacks the privacy answer, the tuning or the day's bonus"
import sqlite3, sys
keys = {k for (k,) in sqlite3.connect(sys.argv[1]).execute("select key from preferences")}
sys.exit(0 if {"v1_3_PPConfirmed", "v1_3_PerformanceDetected", "v1_3_BonusReceiving"} <= keys else 1)
PY

# A later start finds the save: no privacy panel and no tuning, straight to the menu; without a sound device it
# runs silent.
mv "$LOG" "$DATA/first.txt"
ALSOFT_DRIVERS=none "$GAME" --size 1280x720 --data-dir "$DATA" >"$LOG" 2>&1 &
PID=$!
wait_for "scene Menu loaded" 60 || fail "a later start did not reach the menu"
grep -q "no sound device" "$LOG" || fail "without a sound device the game did not say it runs silent"
grep -q "scene PerformanceDetecting loaded" "$LOG" && fail "a later start tuned the game again"
kill -TERM $PID
wait $PID || fail "the later start exited with $?"

set +e
"$GAME" --size nonsense >/dev/null 2>&1; bad=$?
set -e
[ "$bad" -eq 2 ] || fail "a bad option exited with $bad"
echo "window play: privacy, tuning, menu, city, walked, one pixel and back, quit in order, saved; a silent later start went straight to the menu; second copy and bad option refused"
