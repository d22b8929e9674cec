#!/bin/bash
# Collecting an item in the real game, with real keys, on the play tests' own
# world (tests/fixtures/play_world.py: an item 120 pixels left of the start):
# the items count on the status line goes up (read from F12 snapshots: the
# digit after "Items:" becomes the "1" drawn after "Rooms:") and the pickup
# sound is in the captured sound output (found by correlating the capture
# with the collect sample; the death sample, for contrast, is not there).
# The music is switched off with M first, so the chime follows a silence.
# About 30 seconds, most of it the sound analysis in Python.
. "$(dirname "$0")/lib.sh"
check="$(cd "$(dirname "$0")/../fixtures" && pwd)/play_check.py"

e2e_init
content=$(sed -n 's/^QZD_CONTENT_DIR:PATH=//p' "$QZD_BUILD_DIR/CMakeCache.txt")
content=${content:-$QZD_SOURCE_DIR/content}
python3 "$check" datafile "$content" "$QZD_BUILD_DIR/tools/datbuild/datbuild" "$E2E_WORK/run/qzd.dat"

snapshot() {
    rm -f "$E2E_WORK/run/snapshot.bmp"
    e2e_key F12
    sleep 0.3
    [ -f "$E2E_WORK/run/snapshot.bmp" ] || e2e_fail "F12 wrote no snapshot.bmp"
    cp "$E2E_WORK/run/snapshot.bmp" "$E2E_WORK/$1"
}

e2e_capture_audio "$E2E_WORK/sound.raw"
e2e_launch
e2e_choose_sound 2
e2e_key space
sleep 1
e2e_key m
sleep 0.5

snapshot before.bmp
[ "$(python3 "$check" counts "$E2E_WORK/before.bmp")" = "items!=rooms" ] ||
    e2e_fail "the status line counts an item before any was touched"

# Walk left in steps until the count goes up (the capture may slow the game,
# so no timing is assumed).
collected=""
for step in $(seq 8); do
    e2e_hold Left 0.5
    snapshot "step$step.bmp"
    if [ "$(python3 "$check" counts "$E2E_WORK/step$step.bmp")" = "items=rooms" ]; then
        collected=$step
        break
    fi
done
[ -n "$collected" ] || e2e_fail "walking left over the item did not raise the items count"
read -r x _ < <(python3 "$check" player "$E2E_WORK/step$collected.bmp")
echo "items count raised; the player is at x $x"
sleep 1

result=$(python3 "$check" chime "$E2E_WORK/sound.raw" "$content/collect.wav" "$content/die.wav")
echo "$result"
python3 - "$result" <<'PY'
import re, sys
scores = [float(s) for s in re.findall(r": (\d\.\d+)", sys.argv[1])]
collect, die = scores[0], scores[1]
if collect < 0.8:
    sys.exit("FAIL: the pickup sound is not in the captured sound (best match %.3f)" % collect)
if die > 0.5:
    sys.exit("FAIL: the death sound seems to be in the capture too (%.3f)" % die)
PY
echo "PASS"
