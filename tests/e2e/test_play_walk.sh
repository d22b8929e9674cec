#!/bin/bash
# Play in the real window with real keys, on the play tests' own world
# (tests/fixtures/play_world.py: an open floor in the start room):
# - F12 writes snapshot.bmp, a 320x200 256-colour BMP of the frame shown;
# - holding a direction key for two seconds walks the player as far as 70.09
#   frames a second at one pixel a frame take him (within 4 %).
# About 15 seconds.
. "$(dirname "$0")/lib.sh"
check="$(cd "$(dirname "$0")/../fixtures" && pwd)/play_check.py"

e2e_init
content=$(sed -n 's/^QZD_CONTENT_DIR:PATH=//p' "$QZD_BUILD_DIR/CMakeCache.txt")
python3 "$check" datafile "${content:-$QZD_SOURCE_DIR/content}" "$QZD_BUILD_DIR/tools/datbuild/datbuild" \
    "$E2E_WORK/run/qzd.dat"

# Holds F12 for a moment and keeps the snapshot it wrote.
snapshot() {
    rm -f "$E2E_WORK/run/snapshot.bmp"
    e2e_key F12
    sleep 0.3
    [ -f "$E2E_WORK/run/snapshot.bmp" ] || e2e_fail "F12 wrote no snapshot.bmp"
    cp "$E2E_WORK/run/snapshot.bmp" "$E2E_WORK/$1"
}

e2e_launch
e2e_choose_sound 1
e2e_key space
sleep 1

# The player stands still: the snapshot is what the window shows.
snapshot start.bmp
e2e_screenshot "$E2E_WORK/screen.png"
convert "$E2E_WORK/screen.png" "$E2E_WORK/screen.ppm"
python3 "$check" snapshot "$E2E_WORK/start.bmp" "$E2E_WORK/screen.ppm"
read -r start_x start_y < <(python3 "$check" player "$E2E_WORK/start.bmp")
echo "player at x $start_x, head at y $start_y"

# Turn left first (on a flat floor turning costs a frame), then walk.
e2e_key Left
sleep 0.3
snapshot before.bmp
t0=$(date +%s.%N)
e2e_hold Left 2
t1=$(date +%s.%N)
sleep 0.3
snapshot after.bmp
read -r before_x _ < <(python3 "$check" player "$E2E_WORK/before.bmp")
read -r after_x after_y < <(python3 "$check" player "$E2E_WORK/after.bmp")

python3 - "$before_x" "$after_x" "$t0" "$t1" "$start_y" "$after_y" <<'PY'
import sys
before, after, t0, t1, y0, y1 = map(float, sys.argv[1:])
walked = before - after
expected = 2.0 * 70.086
print("walked %.1f pixels while Left was held (%.2f s by the shell's clock); 2 s at 70.086 frames a second is %.1f"
      % (walked, t1 - t0, expected))
# The head bobs a pixel with the walk phase; a fall or a jump moves it more.
if abs(y0 - y1) > 2:
    sys.exit("FAIL: the player left the floor (head at y %d, then %d)" % (y0, y1))
if abs(walked - expected) > 0.04 * expected:
    sys.exit("FAIL: %.1f pixels is not within 4 %% of %.1f" % (walked, expected))
PY

e2e_key Escape
sleep 2.5
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended instead of returning to the title"
echo "PASS"
