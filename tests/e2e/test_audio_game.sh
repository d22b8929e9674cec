#!/bin/bash
# The game's sound as a player hears it, on the real sound driver (its output
# sent to a file) and a world of this test's own: room 51 has a floor, an
# item 120 pixels left of the start and a deadly tile further left.
# A game is started; it is paused with P and resumed; the music is switched
# off and on with M; the player walks left onto the item and on into the
# deadly tile, and walks on from where he comes back; ESC ends the game. The capture, followed along the module
# as libxmp renders it alone, must hold:
#  - the music from its start, every frame as rendered but where an effect
#    sounds over it;
#  - two silences (the pause, M) after which the music goes on from where it
#    stopped;
#  - the pickup chime (0.27 s) and the death sound (1.64 s at twice its
#    pitch) over the music, each for its own length;
#  - silence after the game.
. "$(dirname "$0")/lib.sh"

e2e_init
# In a sanitizer build, the ALSA library and Allegro's driver module (gone
# from memory by then) leave a few bytes unfreed at exit: report, don't fail.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}exitcode=0"
probe="$QZD_BUILD_DIR/tests/e2e_platform_probe"
[ -x "$probe" ] || e2e_fail "no $probe: build the project first"
rate=44100

# The world: the game's content with room 51 replaced.
content=$(sed -n 's/^QZD_CONTENT_DIR:PATH=//p' "$QZD_BUILD_DIR/CMakeCache.txt")
content=${content:-$QZD_SOURCE_DIR/content}
mkdir -p "$E2E_WORK/content"
cp "$content"/* "$E2E_WORK/content/"
python3 - "$E2E_WORK/content" <<'PY'
import os, sys
out = sys.argv[1]
W, H, ACROSS = 40, 25, 10
cells = [[0] * (ACROSS * W) for _ in range(ACROSS * H)]
def put(room, col, row, code):
    cells[(room // ACROSS) * H + row][(room % ACROSS) * W + col] = code
for col in range(W):
    put(51, col, 15, 1)   # floor: a wall tile
put(51, 14, 13, 44)       # an item, 120 pixels left of the start (290, 120)
put(51, 5, 13, 14)        # a deadly tile, 236 pixels left of the start
data = ",\n".join(",".join(str(c) for c in row) for row in cells)
with open(os.path.join(out, "world.tmx"), "w") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<map version="1.10" orientation="orthogonal" renderorder="right-down" width="400" height="250" '
            'tilewidth="8" tileheight="8" infinite="0" nextlayerid="2" nextobjectid="1">\n'
            ' <tileset firstgid="1" source="tiles.tsx"/>\n'
            ' <layer id="1" name="world" width="400" height="250">\n'
            '  <data encoding="csv">\n' + data + "\n</data>\n </layer>\n</map>\n")
with open(os.path.join(out, "rooms.txt"), "w") as f:
    for r in range(100):
        f.write("%02d %s\n" % (r, "SOUND TEST" if r == 51 else "Empty %d" % r))
PY
"$QZD_BUILD_DIR/tools/datbuild/datbuild" --content "$E2E_WORK/content" --out "$E2E_WORK/run/qzd.dat" \
    >"$E2E_WORK/datbuild.log" 2>&1 || e2e_fail "cannot build the test world: $(tail -3 "$E2E_WORK/datbuild.log")"
"$probe" render "$E2E_WORK/run/qzd.dat" 120 "$E2E_WORK/reference.raw" || e2e_fail "cannot render the module"

cap="$E2E_WORK/sound.raw"
e2e_capture_audio "$cap"
e2e_launch
e2e_choose_sound 2
e2e_hold space 0.2
sleep 1.5
e2e_hold p 0.2
sleep 1.5
e2e_key Return           # any key ends the pause
sleep 1
e2e_hold m 0.1
sleep 1
e2e_hold m 0.1
sleep 1
# One pixel a frame: the item after 2.3 s, the deadly tile after 3.4 s, then
# back at the start and 1.3 s of walking, far from dying again.
e2e_hold Left 5
sleep 1
e2e_hold Escape 0.2
sleep 2.5
e2e_hold Escape 0.2
kill "$E2E_PID" 2>/dev/null || true
wait "$E2E_PID" 2>/dev/null || true
E2E_PID=""

"$probe" compare "$E2E_WORK/reference.raw" "$cap" >"$E2E_WORK/report.txt"
report=$(tr '\n' ' ' <"$E2E_WORK/report.txt")
field() { sed -n "s/^$1=//p" "$E2E_WORK/report.txt" | head -1; }

[ "$(field onset)" != none ] || e2e_fail "no music in the capture: $report"
[ "$(field matched_frames)" -ge $((3 * rate)) ] || e2e_fail "less than 3 s of the module's music: $report"
[ "$(field gaps)" = 2 ] || e2e_fail "not two silences (the pause and M) in the music: $report"
[ -n "$(field silent_tail)" ] || e2e_fail "the music did not stop at the end of the game: $report"
[ "$(field clipped)" = 0 ] || e2e_fail "the sound clips: $report"
# The effects: one burst of the chime's length, one of the death sound's.
chime=0
death=0
other=0
while read -r burst; do
    length=${burst#*+}
    if [ "$length" -ge $((rate * 22 / 100)) ] && [ "$length" -le $((rate * 30 / 100)) ]; then
        chime=$((chime + 1))
    elif [ "$length" -ge $((rate * 70 / 100)) ] && [ "$length" -le $((rate * 90 / 100)) ]; then
        death=$((death + 1))
    else
        other=$((other + 1))
    fi
done < <(sed -n 's/^burst=//p' "$E2E_WORK/report.txt")
[ "$chime" = 1 ] || e2e_fail "not one pickup chime over the music ($chime): $report"
[ "$death" -ge 1 ] || e2e_fail "no death sound over the music: $report"
[ "$other" = 0 ] || e2e_fail "sounds of unexpected lengths over the music: $report"
echo "PASS: music from the module, paused and resumed in place, chime and death sound over it, silence after"
