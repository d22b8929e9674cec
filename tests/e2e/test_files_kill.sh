#!/usr/bin/env bash
# The hall of fame killed while it writes: the game's own save after a game
# (tools/monkey/monkey_files, hiscore(1) headless, one game after another,
# each result beating the last) is killed with SIGKILL at a random moment,
# 150 times over. After every kill hiscore.dat must read, hold the last
# result that was reported saved (or the one after it, when the kill fell
# between the rename and the report) and every result before it, in order:
# a kill may lose the game being saved, never one saved before. Then the
# game still starts on that folder.
. "$(dirname "$0")/lib.sh"
e2e_init

writer="$QZD_BUILD_DIR/tools/monkey/monkey_files"
screens="$QZD_BUILD_DIR/tools/screens/screens"
[ -x "$writer" ] || e2e_fail "no monkey_files at $writer"
dir="$E2E_WORK/run"

# The table in rank order must be: games top, top - 1, ..., down to game 1
# (at most 100 ranks), then blank ranks.
check_table() {
    local saved="$1" trial="$2"
    if [ ! -e "$dir/hiscore.dat" ]; then
        [ "$saved" -eq 0 ] || e2e_fail "trial $trial: hiscore.dat is gone after $saved saves"
        TOP=0
        return
    fi
    "$screens" dump "$dir/hiscore.dat" >"$E2E_WORK/table.txt" 2>"$E2E_WORK/dump.err" ||
        e2e_fail "trial $trial: hiscore.dat cannot be read after the kill: $(cat "$E2E_WORK/dump.err")"
    TOP=$(awk -F'|' 'NR == 1 { print $3 }' "$E2E_WORK/table.txt")
    [ "$TOP" -eq "$saved" ] || [ "$TOP" -eq $((saved + 1)) ] ||
        e2e_fail "trial $trial: rank 1 holds game $TOP, but game $saved was the last saved"
    awk -F'|' -v top="$TOP" '
        NR <= top && $3 != top - NR + 1 { print "rank " NR " holds game " $3 ", not " top - NR + 1; bad = 1 }
        NR > top && $3 != 0 { print "rank " NR " should be blank: " $0; bad = 1 }
        END { exit bad }' "$E2E_WORK/table.txt" >"$E2E_WORK/bad.txt" ||
        e2e_fail "trial $trial: a result was lost: $(head -3 "$E2E_WORK/bad.txt")"
}

saved=0
between=0
leftover=0
for trial in $(seq 150); do
    "$writer" save "$dir" >"$E2E_WORK/writer.out" 2>&1 &
    pid=$!
    sleep "0.$(printf '%03d' $((RANDOM % 200)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if grep -q '^not saved' "$E2E_WORK/writer.out"; then
        e2e_fail "trial $trial: a save failed on a healthy disk: $(grep '^not saved' "$E2E_WORK/writer.out" | head -1)"
    fi
    last=$(awk '$1 == "saved" { n = $2 } END { print n + 0 }' "$E2E_WORK/writer.out")
    [ "$last" -gt 0 ] && saved="$last"
    check_table "$saved" "$trial"
    [ "$TOP" -eq $((saved + 1)) ] && between=$((between + 1))
    saved="$TOP"
    [ -e "$dir/hiscore.dat.new" ] && leftover=$((leftover + 1))
    ls "$dir" | grep -q '^hiscore.dat.unreadable' && e2e_fail "trial $trial: a readable file was taken as unreadable"
done
[ "$saved" -gt 100 ] || e2e_fail "only $saved games were saved in 150 trials: the kills came too early to test much"
echo "150 kills, $saved games saved; $between kills fell after a save reached the disk but before it was reported;" \
    "$leftover left an unfinished hiscore.dat.new behind"

# The game starts on the folder the kills left, and shows the list.
e2e_launch
e2e_choose_sound 1
e2e_hold h 0.3
sleep 0.5
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended on the hall of fame"
e2e_hold Escape 0.3
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "X at the title did not end with status 0"
echo "files_kill: ok"
