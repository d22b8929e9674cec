#!/usr/bin/env bash
# A player's evening, with real key events: a game from the title, given up
# with ESC, "Game Over", a name typed into the hall of fame, the list showing
# it at its rank; the program restarted, H showing it again, the information
# screen opened and scrolled, and X ending the program with status 0.
#
# The list and the information screen are compared pixel for pixel with the
# same screens drawn headless by the game's own code (tools/screens), after
# sampling the window's picture back down to 320x200. The hall of fame starts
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

expect_same() {
    local got="$E2E_WORK/$1.png" want="$2" what="$3" n
    n=$(differing "$got" "$want")
    [ "$n" = 0 ] || e2e_fail "$what: $n pixels differ from the game's own drawing (see $got and $want)"
}

# --- first run: a game, the name, the list ---------------------------------
e2e_launch
e2e_choose_sound 1
e2e_hold space 0.3
sleep 1.5
e2e_hold Escape 0.3
sleep 2.5  # "Game Over": 110 frames, then the name entry
e2e_type TESTER
e2e_key Return
sleep 0.8

"$tool" dump "$run_dir/hiscore.dat" >"$E2E_WORK/table.txt" || e2e_fail "hiscore.dat cannot be read after the game"
sed -n 4p "$E2E_WORK/table.txt" | grep -q '^4|TESTER *|' ||
    e2e_fail "rank 4 is not the name typed: $(sed -n 1,6p "$E2E_WORK/table.txt")"
sed -n 5p "$E2E_WORK/table.txt" | grep -q '^5|SLOWPOKE|0|0|9:59:59$' || e2e_fail "SLOWPOKE did not move down to rank 5"
[ "$(grep -c '' "$E2E_WORK/table.txt")" -eq 100 ] || e2e_fail "the table has not 100 ranks"

# Rank 4 is in the first page: the list opens at rank 1.
"$tool" list --data "$run_dir/qzd.dat" --table "$run_dir/hiscore.dat" --first-row 0 --out "$E2E_WORK/want-list.png"
shot list-after-game
expect_same list-after-game "$E2E_WORK/want-list.png" "the list after the game"

e2e_hold Escape 0.3
sleep 0.3
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "X at the title did not end with status 0"

# --- second run: H, I, X ----------------------------------------------------
e2e_launch
sleep 0.5
e2e_hold h 0.3
sleep 0.5
shot list-from-title
expect_same list-from-title "$E2E_WORK/want-list.png" "the list opened with H"
e2e_hold Escape 0.3
sleep 0.3

"$tool" info --data "$run_dir/qzd.dat" --out "$E2E_WORK/want-info.png"
e2e_hold i 0.3
sleep 0.5
shot info-top
expect_same info-top "$E2E_WORK/want-info.png" "the information screen"
e2e_hold Down 1.5
sleep 0.3
shot info-scrolled
moved=$(differing "$E2E_WORK/info-scrolled.png" "$E2E_WORK/info-top.png")
[ "$moved" -gt 1000 ] || e2e_fail "holding Down did not scroll the information screen ($moved pixels changed)"
e2e_hold Escape 0.3
sleep 0.3

e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "X at the title did not end with status 0 on the second run"
echo "flow: ok"
