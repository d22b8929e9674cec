#!/usr/bin/env bash
# The real game killed around its save: a game from the title given up with
# ESC, a name typed into the hall of fame, ENTER (the table is written at
# once), and SIGKILL between 100 ms before and 100 ms after it, four times. The hall of fame
# must then hold the four results it held before, in order, with the new one
# at rank 4 or not at all; and the game starts again on it.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/files_lib.sh"
e2e_init

screens="$QZD_BUILD_DIR/tools/screens/screens"
run_dir="$E2E_WORK/run"

"$screens" write "$run_dir/hiscore.dat" <<'TABLE'
40 55 4200 CAPTAIN CAREFUL
25 30 2600 SPEEDY
10 12 900 NEWCOMER
0 0 35999 SLOWPOKE
TABLE

first=1
for trial in 1 2 3 4; do
    e2e_launch
    if [ "$first" = 1 ]; then
        e2e_choose_sound 1
        first=0
    fi
    files_game_to_name_entry "$run_dir/qzd.dat" 3
    e2e_type "kz$trial"
    # The save takes a few milliseconds right after ENTER arrives: ENTER is
    # sent 100 ms from now and the kill comes 0 to 200 ms from now, so it
    # falls before the save or after it.
    (sleep 0.1 && xdotool key Return) &
    sleep "0.$(printf '%03d' $((RANDOM % 200)))"
    kill -9 "$E2E_PID" 2>/dev/null || true
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=""
    wait

    "$screens" dump "$run_dir/hiscore.dat" >"$E2E_WORK/table.txt" ||
        e2e_fail "trial $trial: hiscore.dat cannot be read after the kill"
    # The typed name itself is the name entry's business (test_flow); here
    # only where the results stand matters.
    names=$(awk -F'|' 'NR <= 6 { sub(/ +$/, "", $2); printf "%s;", (NR == 4 && $2 != "SLOWPOKE" && $2 != "") ? "NEW" : $2 }' \
        "$E2E_WORK/table.txt")
    case "$names" in
        "CAPTAIN CAREFUL;SPEEDY;NEWCOMER;SLOWPOKE;;;") outcome="before the save" ;;
        "CAPTAIN CAREFUL;SPEEDY;NEWCOMER;NEW;SLOWPOKE;;") outcome="after the save" ;;
        *) e2e_fail "trial $trial: the table after the kill is: $names" ;;
    esac
    echo "trial $trial: killed $outcome"
    # The next trial starts from the four results again.
    "$screens" write "$run_dir/hiscore.dat" <<'TABLE'
40 55 4200 CAPTAIN CAREFUL
25 30 2600 SPEEDY
10 12 900 NEWCOMER
0 0 35999 SLOWPOKE
TABLE
done

e2e_launch
sleep 1
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "the game did not start and end normally after the kills"
echo "files_kill_game: ok"
