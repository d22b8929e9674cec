#!/usr/bin/env bash
# The hall of fame where it cannot be written, and a hall of fame of another
# build. Run as an ordinary user (nobody, when the tests run as root, who
# could write anywhere):
#  - folder unwritable: the save after a game fails without harm, the four
#    results stay byte for byte, the game plays on to a normal end;
#  - hiscore.dat read-only in a writable folder: the save replaces it (a
#    rename needs only the folder), and the four results are still there;
#  - both: as the unwritable folder;
#  - hiscore.dat written under another password: it is kept aside as
#    hiscore.dat.unreadable-1, byte for byte, and a new table begins; the
#    next save keeps it aside once, not again.
# After each, the game still starts.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/files_lib.sh"
e2e_init

writer="$QZD_BUILD_DIR/tools/monkey/monkey_files"
screens="$QZD_BUILD_DIR/tools/screens/screens"
foreign="$QZD_SOURCE_DIR/fuzz/corpus/hiscore/other-password.dat"

PLAYER=()
if [ "$(id -u)" -eq 0 ]; then
    PLAYER=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
as_player() { "${PLAYER[@]}" "$@"; }
if [ "$(id -u)" -eq 0 ] && ! command -v setpriv >/dev/null; then
    echo "skipped: running as root without setpriv, permissions cannot be tested"
    exit 77
fi
if ! as_player test -x "$QZD_GAME" || ! as_player test -x "$writer" || ! as_player test -r "$QZD_DATAFILE"; then
    echo "skipped: the game's files cannot be reached as an ordinary user"
    exit 77
fi

# sound.cfg from a first run, so that later runs show no menu.
e2e_launch
e2e_choose_sound 1
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "the first run did not end normally"

base=$(mktemp -d /tmp/qzd-perms-XXXXXX)
chmod 755 "$base"
trap 'chmod -R u+w "$base" 2>/dev/null; rm -rf "$base"; e2e_cleanup' EXIT
mkdir -p "$base/home"

# A fresh folder for the player: datafile, sound.cfg, a table of four.
fresh() {
    local dir="$base/$1"
    mkdir -p "$dir"
    cp "$QZD_DATAFILE" "$E2E_WORK/run/sound.cfg" "$dir/"
    "$screens" write "$dir/hiscore.dat" <<'TABLE'
40 55 4200 CAPTAIN CAREFUL
25 30 2600 SPEEDY
10 12 900 NEWCOMER
0 0 35999 SLOWPOKE
TABLE
    if [ "$(id -u)" -eq 0 ]; then
        chown -R 65534:65534 "$dir" "$base/home"
    fi
    echo "$dir"
}

# The names of ranks 1..5.
names() {
    "$screens" dump "$1/hiscore.dat" >"$E2E_WORK/table.txt" || e2e_fail "$1/hiscore.dat cannot be read"
    awk -F'|' 'NR <= 5 { sub(/ +$/, "", $2); printf "%s;", $2 }' "$E2E_WORK/table.txt"
}

# The real game as the player in $1: a game given up, a name (for rank $2
# + 1), the list, X.
play_a_game() {
    local dir="$1" position="$2"
    (cd "$dir" && HOME="$base/home" exec "${PLAYER[@]}" "$QZD_GAME" >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr") &
    E2E_PID=$!
    e2e_await_window
    files_game_to_name_entry "$QZD_DATAFILE" "$position"
    e2e_type "perm"
    e2e_key Return
    sleep 1
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended after the name was entered in $dir"
    e2e_hold Escape 0.3
    sleep 0.5
    e2e_hold x 0.5
    e2e_wait_exit 10 || e2e_fail "the game in $dir did not end normally"
}

four="CAPTAIN CAREFUL;SPEEDY;NEWCOMER;SLOWPOKE;;"

# Folder unwritable, and folder unwritable with a read-only file.
for case in folder both; do
    dir=$(fresh "$case")
    if [ "$case" = both ]; then chmod 444 "$dir/hiscore.dat"; fi
    chmod 555 "$dir"
    cp "$dir/hiscore.dat" "$E2E_WORK/before.dat"
    status=0
    as_player "$writer" save "$dir" --once >"$E2E_WORK/writer.out" 2>&1 || status=$?
    [ "$status" -eq 3 ] || e2e_fail "$case: the save ended with status $status: $(cat "$E2E_WORK/writer.out")"
    play_a_game "$dir" 3
    cmp -s "$dir/hiscore.dat" "$E2E_WORK/before.dat" || e2e_fail "$case: hiscore.dat changed"
    [ "$(names "$dir")" = "$four" ] || e2e_fail "$case: the table is $(names "$dir")"
    [ "$(ls "$dir" | grep -c hiscore)" -eq 1 ] || e2e_fail "$case: files were left: $(ls "$dir")"
done

# Read-only file in a writable folder: replaced, nothing lost.
dir=$(fresh readonly)
chmod 444 "$dir/hiscore.dat"
as_player "$writer" save "$dir" --once >"$E2E_WORK/writer.out" 2>&1 ||
    e2e_fail "readonly: the save failed: $(cat "$E2E_WORK/writer.out")"
[ "$(names "$dir")" = ";CAPTAIN CAREFUL;SPEEDY;NEWCOMER;SLOWPOKE;" ] ||
    e2e_fail "readonly: the table is $(names "$dir")"
play_a_game "$dir" 4
[ "$(names "$dir" | cut -d';' -f2-5)" = "CAPTAIN CAREFUL;SPEEDY;NEWCOMER;perm" ] ||
    e2e_fail "readonly: after a game the table is $(names "$dir")"

# Another build's file: kept aside, a new table begun, the file never lost.
dir=$(fresh foreign)
cp "$foreign" "$dir/hiscore.dat"
if [ "$(id -u)" -eq 0 ]; then chown 65534:65534 "$dir/hiscore.dat"; fi
as_player "$writer" save "$dir" --once >"$E2E_WORK/writer.out" 2>&1 ||
    e2e_fail "foreign: the save failed: $(cat "$E2E_WORK/writer.out")"
cmp -s "$dir/hiscore.dat.unreadable-1" "$foreign" || e2e_fail "foreign: the other build's file was not kept as it was"
play_a_game "$dir" 1
cmp -s "$dir/hiscore.dat.unreadable-1" "$foreign" || e2e_fail "foreign: the kept file changed"
[ ! -e "$dir/hiscore.dat.unreadable-2" ] || e2e_fail "foreign: a readable table was kept aside as well"
# The new table: the save's result at rank 1, the game's at rank 2.
[ "$(names "$dir" | cut -d';' -f2-3)" = "perm;" ] || e2e_fail "foreign: the new table is $(names "$dir")"
echo "files_perms: ok"
