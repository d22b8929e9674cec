#!/usr/bin/env bash
# Start-up where things around the game are wrong, with the real game:
#  - DISPLAY naming no server, or empty: a message, status 0 (an unset
#    DISPLAY is test_startup's);
#  - sound.cfg empty, garbage, or a value beyond the menu's: no menu, no
#    sound, the title, and the file left as it was;
#  - sound.cfg that cannot be read (as an ordinary user): the same;
#  - sound.cfg a folder: the menu, the title, nothing written over it;
#  - a working folder that cannot be written on the first run: the menu,
#    sound.cfg cannot be kept, and still the game starts and plays a game
#    through the hall of fame to a normal end.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/files_lib.sh"
e2e_init

run_dir="$E2E_WORK/run"

# Starts, shows the title with no menu, ends on X with status 0.
starts_quietly() {
    local what="$1"
    e2e_launch
    sleep 0.7
    e2e_hold x 0.5
    e2e_wait_exit 10 || e2e_fail "$what: X at the title did not end with status 0"
    [ ! -s "$E2E_WORK/stdout" ] || e2e_fail "$what: it printed: $(head -3 "$E2E_WORK/stdout")"
    echo "$what: started without the menu"
}

for display in ":999" ""; do
    status=0
    (cd "$run_dir" && DISPLAY="$display" timeout 20 "$QZD_GAME" >"$E2E_WORK/out" 2>/dev/null) || status=$?
    [ "$status" -eq 0 ] || e2e_fail "DISPLAY=\"$display\": status $status"
    grep -qi "display" "$E2E_WORK/out" || e2e_fail "DISPLAY=\"$display\": it printed: $(cat "$E2E_WORK/out")"
    echo "DISPLAY=\"$display\": $(cat "$E2E_WORK/out")"
done

# sound.cfg of no byte, of 64 random bytes, of the byte 200: a stored file
# is never asked about again and never rewritten, whatever it holds.
printf '' >"$run_dir/sound.cfg"
starts_quietly "an empty sound.cfg"
[ ! -s "$run_dir/sound.cfg" ] || e2e_fail "an empty sound.cfg was rewritten"
head -c 64 /dev/urandom >"$run_dir/sound.cfg"
cp "$run_dir/sound.cfg" "$E2E_WORK/garbage.cfg"
starts_quietly "a sound.cfg of 64 random bytes"
cmp -s "$run_dir/sound.cfg" "$E2E_WORK/garbage.cfg" || e2e_fail "a garbage sound.cfg was rewritten"
printf '\310' >"$run_dir/sound.cfg"
starts_quietly "a sound.cfg of the byte 200"
[ "$(od -An -tu1 "$run_dir/sound.cfg" | tr -d ' ')" = 200 ] || e2e_fail "the byte 200 was rewritten"

# sound.cfg a folder: there is no stored choice, so the menu; the folder
# stays a folder.
rm -f "$run_dir/sound.cfg"
mkdir "$run_dir/sound.cfg"
e2e_launch
e2e_choose_sound 1
grep -q "^Select Digital Sound Device:$" "$E2E_WORK/stdout" || e2e_fail "a folder named sound.cfg: no menu"
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "a folder named sound.cfg: X did not end the game with status 0"
[ -d "$run_dir/sound.cfg" ] || e2e_fail "the folder named sound.cfg was replaced"
echo "a folder named sound.cfg: the menu, then the title"

# The rest needs an ordinary user: root reads and writes anywhere. As root
# the game runs as nobody, in a folder nobody can reach.
player=()
if [ "$(id -u)" -eq 0 ]; then
    if ! command -v setpriv >/dev/null; then
        echo "skipped the unreadable sound.cfg and the unwritable folder: root without setpriv"
        echo "badstart_env: ok"
        exit 0
    fi
    player=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
if ! "${player[@]}" test -x "$QZD_GAME"; then
    echo "skipped the unreadable sound.cfg and the unwritable folder: the game cannot be reached as an ordinary user"
    echo "badstart_env: ok"
    exit 0
fi
box=$(mktemp -d /tmp/qzd-badstart-XXXXXX)
chmod 755 "$box"
trap 'chmod -R u+rwx "$box" 2>/dev/null; rm -rf "$box"; e2e_cleanup' EXIT

# A folder of the player's own holding the datafile.
player_folder() {
    mkdir -p "$box/$1"
    cp "$run_dir/qzd.dat" "$box/$1/"
    if [ "$(id -u)" -eq 0 ]; then chown -R 65534:65534 "$box/$1"; fi
    echo "$box/$1"
}

# e2e_launch as the player, in folder $1.
launch_as_player() {
    (cd "$1" && HOME="$box" exec "${player[@]}" "$QZD_GAME" >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr") &
    E2E_PID=$!
    e2e_await_window
}

# sound.cfg that cannot be read: no stored choice can be had, but the file
# is there: no menu, no sound, the title.
dir=$(player_folder unreadable)
printf '\001' >"$dir/sound.cfg"
chmod 000 "$dir/sound.cfg"
if [ "$(id -u)" -eq 0 ]; then chown 65534:65534 "$dir/sound.cfg"; fi
launch_as_player "$dir"
sleep 0.7
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "an unreadable sound.cfg: X did not end the game with status 0"
[ ! -s "$E2E_WORK/stdout" ] || e2e_fail "an unreadable sound.cfg: it printed: $(head -3 "$E2E_WORK/stdout")"
echo "an unreadable sound.cfg: started without the menu"

# A working folder that cannot be written, on the first run: the choice
# cannot be kept, the game starts and plays all the same, through the hall
# of fame (which cannot be kept either) to a normal end.
dir=$(player_folder unwritable)
chmod 555 "$dir"
launch_as_player "$dir"
e2e_choose_sound 1
grep -q "^Select Digital Sound Device:$" "$E2E_WORK/stdout" || e2e_fail "an unwritable folder: no menu on the first run"
files_wait_for title "$dir/qzd.dat" --screen title
e2e_hold space 0.3
xdotool keydown Left
sleep 1.5
xdotool keyup Left
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "an unwritable folder: the game ended during play"
e2e_hold Escape 0.3
files_wait_for entry "$dir/qzd.dat" --screen entry --position 0
e2e_key Return
sleep 0.5
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "an unwritable folder: the game ended in the hall of fame"
e2e_hold Escape 0.3
sleep 0.3
e2e_hold x 0.5
e2e_wait_exit 10 || e2e_fail "an unwritable folder: the game did not end normally"
[ "$(ls "$dir")" = qzd.dat ] || e2e_fail "an unwritable folder: it holds $(ls "$dir")"
echo "an unwritable folder on the first run: the menu, a game, the hall of fame, the end"
echo "badstart_env: ok"
