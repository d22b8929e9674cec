#!/bin/bash
# A minute of music on the real sound driver (Allegro's ALSA driver, its
# output sent to a file) with the machine's cores kept busy, checked sample
# by sample against the module as libxmp renders it alone: not one frame may
# be missing, repeated or altered, nor clipped.
# The capture is not paced to real time (ALSA's file plugin over its null
# device takes a fragment whenever the driver offers one, about 2.3 times
# faster than playing), which makes the feeding of the stream harder than a
# real device does. The minute of music takes about 30 seconds to capture.
. "$(dirname "$0")/lib.sh"

e2e_init
# In a sanitizer build, the ALSA library and Allegro's driver module (gone
# from memory by then) leave a few bytes unfreed at exit: report, don't fail.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}exitcode=0"
probe="$QZD_BUILD_DIR/tests/e2e_platform_probe"
[ -x "$probe" ] || e2e_fail "no $probe: build the project first"
data="$E2E_WORK/run/qzd.dat"
ref="$E2E_WORK/reference.raw"
cap="$E2E_WORK/capture.raw"
rate=44100
"$probe" render "$data" 150 "$ref" || e2e_fail "cannot render the module"

field() { sed -n "s/^$1=//p" "$2" | head -1; }
expect() {  # <report> <field> <test> <value> <what>
    local v
    v=$(field "$2" "$1")
    [ -n "$v" ] && [ "$v" "$3" "$4" ] || e2e_fail "$5 ($2=$v, wanted $3 $4; report $1: $(tr '\n' ' ' <"$1"))"
}

e2e_capture_audio "$cap"
busy=()
for _ in 1 2 3; do
    timeout 40 sh -c 'while :; do :; done' &
    busy+=($!)
done
"$probe" play "$data" auto play wait:40 stop >"$E2E_WORK/play1.txt" 2>/dev/null &
player=$!
for _ in $(seq 400); do
    [ "$(stat -c %s "$cap" 2>/dev/null || echo 0)" -gt $((62 * rate * 4)) ] && break
    kill -0 "$player" 2>/dev/null || break
    sleep 0.1
done
kill "$player" 2>/dev/null || true
wait "$player" 2>/dev/null || true
kill "${busy[@]}" 2>/dev/null || true
wait "${busy[@]}" 2>/dev/null || true
grep -q '^driver=ALSA rate=44100 bits=16 channels=2' "$E2E_WORK/play1.txt" ||
    e2e_fail "not the expected driver and format: $(head -1 "$E2E_WORK/play1.txt")"
"$probe" compare "$ref" "$cap" >"$E2E_WORK/steady.txt"
expect "$E2E_WORK/steady.txt" matched_frames -ge $((60 * rate)) "less than a minute of music matched"
expect "$E2E_WORK/steady.txt" mismatched_frames -eq 0 "music frames differ from the module"
expect "$E2E_WORK/steady.txt" gaps -eq 0 "the music has gaps"
expect "$E2E_WORK/steady.txt" clipped -eq 0 "the music clips"
expect "$E2E_WORK/steady.txt" peak -gt 4000 "the music is too quiet"

echo "PASS: a minute of music, every frame as the module renders it, under load"
