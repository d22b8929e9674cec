# Helpers of the reliability tests (test_files*.sh, test_badstart*.sh), on
# top of lib.sh: waiting for a screen as the game's own code draws it
# (tools/screens), so that keys are sent when the game listens for them,
# however busy the machine is.

# files_wait_for NAME DATAFILE SCREEN-OPTIONS...: waits (at most 20 s) until
# the window shows the screen that "screens render --screen ..." draws.
files_wait_for() {
    local name="$1" data="$2" n=""
    shift 2
    "$QZD_BUILD_DIR/tools/screens/screens" render --data "$data" --out "$E2E_WORK/want-$name.png" "$@" ||
        e2e_fail "cannot draw the $name screen"
    for _ in $(seq 100); do
        e2e_screenshot "$E2E_WORK/got-$name-window.png" 2>/dev/null || true
        convert "$E2E_WORK/got-$name-window.png" -sample 320x200! "$E2E_WORK/got-$name.png" 2>/dev/null || true
        n=$(compare -metric AE -fuzz 2% "$E2E_WORK/got-$name.png" "$E2E_WORK/want-$name.png" null: 2>&1 || true)
        [ "$n" = 0 ] && return 0
        kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended while the $name screen was awaited"
        sleep 0.2
    done
    e2e_fail "the $name screen did not come ($n pixels differ; see $E2E_WORK/got-$name.png)"
}

# A game from the title given up at once: the title awaited, SPACE, a
# second of play, ESC, and the name entry for rank POSITION + 1 awaited.
files_game_to_name_entry() {
    local data="$1" position="$2"
    files_wait_for title "$data" --screen title
    e2e_hold space 0.3
    sleep 1
    e2e_hold Escape 0.3
    files_wait_for entry "$data" --screen entry --position "$position"
}
