#!/usr/bin/env bash
# The hall of fame on a full disk: the game runs in a small tmpfs filled to
# the last byte. Saving after a game must fail without harm: hiscore.dat
# keeps its four results byte for byte, nothing half-written stays behind,
# and the game goes on to the list, the title and a normal end. Once there
# is room again the game starts and the next save keeps all four results.
# Mounting needs root: elsewhere the test reports itself skipped (77).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/files_lib.sh"
e2e_init

writer="$QZD_BUILD_DIR/tools/monkey/monkey_files"
screens="$QZD_BUILD_DIR/tools/screens/screens"
disk="$E2E_WORK/disk"
mkdir -p "$disk"
size_kb=$(( $(stat -c %s "$QZD_DATAFILE") / 1024 + 256 ))
if ! mount -t tmpfs -o "size=${size_kb}k" tmpfs "$disk" 2>"$E2E_WORK/mount.err"; then
    echo "skipped: a tmpfs cannot be mounted here ($(head -1 "$E2E_WORK/mount.err"))"
    exit 77
fi
trap 'umount "$disk" 2>/dev/null || true; e2e_cleanup' EXIT

# The game's folder on the small disk: the datafile, sound.cfg from a first
# run, and a hall of fame of four.
cp "$QZD_DATAFILE" "$disk/qzd.dat"
rm -rf "$E2E_WORK/run"
ln -s "$disk" "$E2E_WORK/run"
e2e_launch
e2e_choose_sound 1
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "the first run did not end normally"
"$screens" write "$disk/hiscore.dat" <<'TABLE'
40 55 4200 CAPTAIN CAREFUL
25 30 2600 SPEEDY
10 12 900 NEWCOMER
0 0 35999 SLOWPOKE
TABLE
cp "$disk/hiscore.dat" "$E2E_WORK/before.dat"

# Fill it.
dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null || true
[ "$(df --output=avail -k "$disk" | tail -1)" -eq 0 ] || e2e_fail "the disk is not full"

unchanged() {
    cmp -s "$disk/hiscore.dat" "$E2E_WORK/before.dat" || e2e_fail "$1: hiscore.dat changed on a full disk"
    [ ! -e "$disk/hiscore.dat.new" ] || e2e_fail "$1: a half-written hiscore.dat.new stayed behind"
}

# The save after a game, as the game makes it: it must say it failed.
status=0
"$writer" save "$disk" --once >"$E2E_WORK/writer.out" 2>&1 || status=$?
[ "$status" -eq 3 ] || e2e_fail "the save on a full disk ended with status $status: $(cat "$E2E_WORK/writer.out")"
unchanged "the save"

# The real game: a game, a name, the list, the title, X.
e2e_launch
files_game_to_name_entry "$disk/qzd.dat" 3
e2e_type "full"
e2e_key Return
sleep 1
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended when its save failed"
e2e_hold Escape 0.3
sleep 0.5
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "the game did not end normally after a failed save"
unchanged "the game"

# Room again: the game starts, and the next save keeps the four.
rm -f "$disk/filler"
e2e_launch
sleep 1
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "the game did not start once there was room"
"$writer" save "$disk" --once >"$E2E_WORK/writer.out" 2>&1 || e2e_fail "no save once there was room"
"$screens" dump "$disk/hiscore.dat" >"$E2E_WORK/table.txt"
names=$(awk -F'|' 'NR <= 5 { sub(/ +$/, "", $2); printf "%s;", $2 }' "$E2E_WORK/table.txt")
[ "$names" = ";CAPTAIN CAREFUL;SPEEDY;NEWCOMER;SLOWPOKE;" ] ||
    e2e_fail "after the disk was full the table is: $names"
echo "files_full: ok"
