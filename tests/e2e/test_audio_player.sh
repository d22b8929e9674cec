#!/bin/bash
# The music player and the effects on the real sound driver (Allegro's ALSA
# driver, its output sent to a file), checked sample by sample against the
# module as libxmp renders it alone:
#  - pause, resume and toggle silence the music at once and go on from the
#    same sample; stop silences it;
#  - the two effects mix over it at full volume, at their pitch, unclipped;
#  - without a sound driver nothing is written and the calls keep their state.
# (The capture runs faster than real time: see test_audio_steady.sh.)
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
"$probe" render "$data" 30 "$ref" || e2e_fail "cannot render the module"

field() { sed -n "s/^$1=//p" "$2" | head -1; }
expect() {  # <report> <field> <test> <value> <what>
    local v
    v=$(field "$2" "$1")
    [ -n "$v" ] && [ "$v" "$3" "$4" ] || e2e_fail "$5 ($2=$v, wanted $3 $4; report $1: $(tr '\n' ' ' <"$1"))"
}

e2e_capture_audio "$cap"

# Pause, resume and toggle.
rm -f "$cap"
"$probe" play "$data" auto play wait:1.5 pause wait:1 resume wait:1.5 toggle wait:1 toggle wait:1.5 stop wait:0.5 \
    >"$E2E_WORK/play2.txt" 2>/dev/null || e2e_fail "the probe failed: $(cat "$E2E_WORK/play2.txt")"
[ "$(grep -c 'paused=1' "$E2E_WORK/play2.txt")" = 4 ] || e2e_fail "wrong pause states: $(tr '\n' ' ' <"$E2E_WORK/play2.txt")"
"$probe" compare "$ref" "$cap" >"$E2E_WORK/pause.txt"
expect "$E2E_WORK/pause.txt" gaps -eq 2 "the two pauses are not two silent stretches"
expect "$E2E_WORK/pause.txt" mismatched_frames -eq 0 "the music did not go on from where it was paused"
expect "$E2E_WORK/pause.txt" matched_frames -ge $((4 * rate)) "too little music around the pauses"
expect "$E2E_WORK/pause.txt" silent_tail -ge 1 "the music went on after stop"

# The effects over the music: each alone, and two at once.
for effects in collect die "collect die" "collect collect"; do
    rm -f "$cap"
    # shellcheck disable=SC2086
    "$probe" play "$data" auto play wait:1 $effects wait:1.2 stop wait:0.3 >/dev/null 2>&1 ||
        e2e_fail "the probe failed with $effects"
    "$probe" compare "$ref" "$cap" >"$E2E_WORK/effects.txt"
    # Where an effect sounds the output differs from the music alone, for as
    # long as it lasts: collect 0.27 s, die 1.64 s played at twice its pitch.
    case "$effects" in
    collect | "collect collect") low=$((rate * 24 / 100)) high=$((rate * 30 / 100)) ;;
    *) low=$((rate * 74 / 100)) high=$((rate * 90 / 100)) ;;
    esac
    expect "$E2E_WORK/effects.txt" mismatched_frames -ge "$low" "$effects: the effect is not heard for its length"
    expect "$E2E_WORK/effects.txt" mismatched_frames -le "$high" "$effects: the music is disturbed beyond the effect"
    expect "$E2E_WORK/effects.txt" gaps -eq 0 "$effects: the music has gaps"
    # The same pickup twice in one frame doubles one waveform: a few samples
    # may touch full scale on the loudest notes; no other mix may clip.
    clip_limit=0
    [ "$effects" = "collect collect" ] && clip_limit=40
    expect "$E2E_WORK/effects.txt" clipped -le "$clip_limit" "$effects: the mix clips"
done

# No sound driver: silence, and the same states.
rm -f "$cap"
"$probe" play "$data" none play wait:0.5 pause wait:0.5 resume toggle collect die wait:0.5 stop \
    >"$E2E_WORK/play4.txt" 2>/dev/null || e2e_fail "the probe failed without sound: $(cat "$E2E_WORK/play4.txt")"
grep -q '^install_mod=-1' "$E2E_WORK/play4.txt" || e2e_fail "install_mod did not report the missing output"
[ "$(grep -c 'paused=1' "$E2E_WORK/play4.txt")" = 6 ] || e2e_fail "wrong pause states without sound: $(tr '\n' ' ' <"$E2E_WORK/play4.txt")"
[ ! -s "$cap" ] || e2e_fail "sound was written without a sound driver"

echo "PASS: exact pause and resume, effects mixed unclipped, silence without a driver"
