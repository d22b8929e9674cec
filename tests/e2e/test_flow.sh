#!/usr/bin/env bash
# A player's evening, with real key events: a game from the title, given up
# with ESC, "Game Over", a name typed into the hall of fame, the list showing
# it at its rank; the program restarted, H showing it again, the information
# screen opened and scrolled, and X ending the program with status 0.
#
# Each screen is awaited until the window shows it pixel for pixel as the
# game's own code draws it headless (tools/screens), after sampling the
# window's picture back down to 320x200. The hall of fame starts
# from a table of four, whose last entry any game beats (no items, no rooms,
# ten hours): so the new entry is rank 4 however the game went.
. "$(dirname "$0")/lib.sh"
e2e_init

run_dir="$E2E_WORK/run"
tool="$QZD_BUILD_DIR/tools/screens/screens"
[ -x "$tool" ] || e2e_fail "no screens tool at $tool"

"$tool" write "$run_dir/hiscore.dat" <<'TABLE'
40 55 4200 CAPTAIN CAREFUL
25 30 2600 SPEEDY
10 12 900 NEWCOMER
0 0 35999 SLOWPOKE
TABLE

# The window's picture at the game's own 320x200, one pixel per game pixel.
shot() {
    e2e_screenshot "$E2E_WORK/$1-window.png"
    convert "$E2E_WORK/$1-window.png" -sample 320x200! "$E2E_WORK/$1.png"
}

# Pixels that differ between two 320x200 pictures (colour rounding aside).
differing() {
    compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true
}

# The game's own drawing of a screen (tools/screens render ...).
want() {
    local name="$1"
    shift
    "$tool" render --data "$run_dir/qzd.dat" --out "$E2E_WORK/want-$name.png" "$@"
}

# Waits (at most 10 s) until the window shows exactly the screen drawn as
# want-$1.png; the waits follow the game rather than guessing its speed.
wait_for() {
    local name="$1" what="$2" n=""
    for _ in $(seq 50); do
        shot "got-$name"
        n=$(differing "$E2E_WORK/got-$name.png" "$E2E_WORK/want-$name.png")
        [ "$n" = 0 ] && return 0
        sleep 0.2
    done
    e2e_fail "$what: $n pixels differ from the game's own drawing (see $E2E_WORK/got-$name.png)"
}

want title --screen title
want entry --screen entry --position 3

# --- first run: a game, the name, the list ---------------------------------
e2e_launch
e2e_choose_sound 1
wait_for title "the title"
e2e_hold space 0.3
shot game
[ "$(differing "$E2E_WORK/game.png" "$E2E_WORK/want-title.png")" -gt 1000 ] || e2e_fail "space did not start a game"
sleep 1
e2e_hold Escape 0.3
wait_for entry "the name entry after \"Game Over\""
e2e_type TESTER
e2e_key Return

# The table is saved at ENTER, with the name at rank 4.
for _ in $(seq 50); do
    "$tool" dump "$run_dir/hiscore.dat" >"$E2E_WORK/table.txt" || e2e_fail "hiscore.dat cannot be read after the game"
    sed -n 4p "$E2E_WORK/table.txt" | grep -q '^4|TESTER *|' && break
    sleep 0.2
done
sed -n 4p "$E2E_WORK/table.txt" | grep -q '^4|TESTER *|' ||
    e2e_fail "rank 4 is not the name typed: $(sed -n 1,6p "$E2E_WORK/table.txt")"
sed -n 5p "$E2E_WORK/table.txt" | grep -q '^5|SLOWPOKE|0|0|9:59:59$' || e2e_fail "SLOWPOKE did not move down to rank 5"
[ "$(grep -c '' "$E2E_WORK/table.txt")" -eq 100 ] || e2e_fail "the table has not 100 ranks"

# Rank 4 is in the first page: the list opens at rank 1.
want list --screen list --table "$run_dir/hiscore.dat" --first-row 0
wait_for list "the list after the game"

e2e_hold Escape 0.3
wait_for title "the title after the list"
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "X at the title did not end with status 0"

# --- second run: H, I, X ----------------------------------------------------
e2e_launch
wait_for title "the title on the second run"
e2e_hold h 0.3
wait_for list "the list opened with H"
e2e_hold Escape 0.3
wait_for title "the title after H"

want info --screen info
e2e_hold i 0.3
wait_for info "the information screen"
e2e_hold Down 1.5
shot info-scrolled
moved=$(differing "$E2E_WORK/info-scrolled.png" "$E2E_WORK/want-info.png")
[ "$moved" -gt 1000 ] || e2e_fail "holding Down did not scroll the information screen ($moved pixels changed)"
e2e_hold Escape 0.3
wait_for title "the title after the information screen"

e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "X at the title did not end with status 0 on the second run"
echo "flow: ok"
