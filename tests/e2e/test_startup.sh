#!/usr/bin/env bash
# Start-up as a player meets it: the missing datafile, the sound menu on the
# first run only, an incomplete datafile, no display at all, and X at the
# title ending the program with status 0.
. "$(dirname "$0")/lib.sh"
e2e_init

run_dir="$E2E_WORK/run"

# No datafile: exactly this message, no line end, status 0.
mv "$run_dir/qzd.dat" "$E2E_WORK/qzd.dat"
status=0
(cd "$run_dir" && "$QZD_GAME" >"$E2E_WORK/out" 2>/dev/null) || status=$?
[ "$status" -eq 0 ] || e2e_fail "status $status without a datafile"
[ "$(cat "$E2E_WORK/out")" = "datafile not found" ] && [ "$(wc -c <"$E2E_WORK/out")" -eq 18 ] ||
    e2e_fail "without a datafile it printed: $(cat "$E2E_WORK/out")"
mv "$E2E_WORK/qzd.dat" "$run_dir/qzd.dat"

# No X display: the library's message (or ours), status 0, no crash.
status=0
(cd "$run_dir" && env -u DISPLAY "$QZD_GAME" >"$E2E_WORK/out" 2>/dev/null) || status=$?
[ "$status" -eq 0 ] || e2e_fail "status $status without a display"
grep -qi "display" "$E2E_WORK/out" || e2e_fail "without a display it printed: $(cat "$E2E_WORK/out")"

# First run: the sound menu (its twelve lines also on standard output), a
# digit, then the title; sound.cfg is written.
e2e_launch
e2e_screenshot "$E2E_WORK/menu.png"
e2e_choose_sound 1
[ -s "$run_dir/sound.cfg" ] || e2e_fail "sound.cfg was not written after the menu"
[ "$(wc -c <"$run_dir/sound.cfg")" -eq 1 ] || e2e_fail "sound.cfg is not one byte"
grep -q "^Select Digital Sound Device:$" "$E2E_WORK/stdout" || e2e_fail "the menu's lines are not on standard output"
[ "$(wc -l <"$E2E_WORK/stdout")" -eq 12 ] || e2e_fail "the menu printed $(wc -l <"$E2E_WORK/stdout") lines"
e2e_screenshot "$E2E_WORK/title.png"
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "X at the title did not end with status 0"

# The menu and the title look different: the title picture is on screen.
menu_colours=$(convert "$E2E_WORK/menu.png" -unique-colors -format "%w" info:)
title_colours=$(convert "$E2E_WORK/title.png" -unique-colors -format "%w" info:)
[ "$title_colours" -gt "$menu_colours" ] || e2e_fail "the title screen shows no picture ($title_colours colours)"

# Second run: no menu, straight to the title.
e2e_launch
sleep 0.5
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "X at the title did not end with status 0 on the second run"
[ ! -s "$E2E_WORK/stdout" ] || e2e_fail "the second run printed: $(cat "$E2E_WORK/stdout")"

# A datafile without the title picture: a message that names it, status 0.
"$QZD_BUILD_DIR/tools/datbuild/datbuild" --content "${QZD_CONTENT_DIR:-$QZD_SOURCE_DIR/content}" \
    --out "$run_dir/qzd.dat" --omit title
status=0
(cd "$run_dir" && timeout 20 "$QZD_GAME" >"$E2E_WORK/out" 2>/dev/null) || status=$?
[ "$status" -eq 0 ] || e2e_fail "status $status with a datafile lacking the title"
grep -q '"title"' "$E2E_WORK/out" || e2e_fail "a missing title gave: $(cat "$E2E_WORK/out")"
echo "startup: ok"
