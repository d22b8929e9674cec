#!/usr/bin/env bash
# Start-up on a bad datafile, with the real game: each object missing in
# turn, and objects cut short, garbled or emptied. Every one ends in a
# message that names the object and status 0, never a crash or a hang;
# the only exceptions are what the game can play with: a missing "readme"
# (the information screen's own page) and a garbled map (any bytes are
# tiles), which must start and play. (The missing title is test_startup's.)
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/files_lib.sh"
e2e_init

damage="$QZD_BUILD_DIR/tools/monkey/monkey_damage"
run_dir="$E2E_WORK/run"
cp "$run_dir/qzd.dat" "$E2E_WORK/good.dat"

# sound.cfg from a first run, so that no case stops at the sound menu.
e2e_launch
e2e_choose_sound 1
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "the first run did not end normally"

# Runs the game on a datafile with OBJECT damaged by HOW; it must stop by
# itself with status 0 and name the object.
refused() {
    local object="$1" how="$2" status=0
    "$damage" "$E2E_WORK/good.dat" "$run_dir/qzd.dat" "$object" "$how" || e2e_fail "cannot make the $how $object"
    (cd "$run_dir" && timeout 20 "$QZD_GAME" >"$E2E_WORK/out" 2>"$E2E_WORK/err") || status=$?
    [ "$status" -ne 124 ] || e2e_fail "$how $object: the game did not stop by itself"
    [ "$status" -eq 0 ] || e2e_fail "$how $object: status $status ($(head -c 300 "$E2E_WORK/err"))"
    grep -q "\"$object\"" "$E2E_WORK/out" || e2e_fail "$how $object: the message was: $(cat "$E2E_WORK/out")"
    echo "$how $object: $(cat "$E2E_WORK/out")"
}

for object in map bobs blocks font module die collect; do
    refused "$object" omit
done
refused bobs truncate
refused blocks garble
refused font empty
refused title truncate
refused die garble
refused collect truncate
refused module truncate
refused module empty
refused module garble
refused map truncate

# A game on the datafile as it is now: walks and jumps for a few seconds,
# gives up, skips the name, leaves the list, and X ends it with status 0.
plays() {
    local what="$1"
    rm -f "$run_dir/hiscore.dat"  # so that the game's result takes rank 1
    e2e_launch
    files_wait_for title "$run_dir/qzd.dat" --screen title
    e2e_hold space 0.3
    xdotool keydown Right
    for _ in 1 2 3 4; do
        e2e_hold Up 0.3
        sleep 0.4
    done
    xdotool keyup Right
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "$what: the game ended during play: $(cat "$E2E_WORK/stderr")"
    e2e_hold Escape 0.3
    files_wait_for entry "$run_dir/qzd.dat" --screen entry --position 0
    e2e_key Return
    sleep 0.5
    e2e_hold Escape 0.3
    sleep 0.5
    e2e_hold i 0.3
    sleep 0.5
    e2e_hold Escape 0.3
    sleep 0.3
    e2e_hold x 0.5
    e2e_wait_exit 10 || e2e_fail "$what: the game did not end normally"
    echo "$what: played"
}

"$damage" "$E2E_WORK/good.dat" "$run_dir/qzd.dat" readme omit
plays "no readme"
"$damage" "$E2E_WORK/good.dat" "$run_dir/qzd.dat" map garble
plays "a garbled map"
echo "badstart_objects: ok"
