#!/bin/bash
# Installs the built game into a temporary prefix and checks that it installs
# like a game: the launcher on the PATH's bin/, the game and its datafile
# beside it, a desktop entry that names the launcher, the icon in the usual
# sizes. Then plays the installed game through its launcher: it runs in the
# player's own folder (XDG_DATA_HOME, or ~/.local/share), keeps its files
# there and not where it was started, and ends with status 0.
. "$QZD_SOURCE_DIR/tests/e2e/lib.sh"

e2e_init
prefix="$E2E_WORK/prefix"
cmake --install "$QZD_BUILD_DIR" --prefix "$prefix" >"$E2E_WORK/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(tail -5 "$E2E_WORK/install.log")"

[ -x "$prefix/bin/qzd" ] || e2e_fail "no launcher bin/qzd"
[ -x "$prefix/libexec/qzd/qzd" ] || e2e_fail "no game in libexec/qzd"
cmp -s "$prefix/share/qzd/qzd.dat" "$QZD_DATAFILE" || e2e_fail "share/qzd/qzd.dat is not the built datafile"
entry="$prefix/share/applications/quaxel-zundo.desktop"
[ -f "$entry" ] || e2e_fail "no desktop entry"
grep -qx "Exec=$prefix/bin/qzd" "$entry" || e2e_fail "the desktop entry does not run the launcher: $(grep Exec "$entry")"
grep -qx 'Name=Quaxel Zundo' "$entry" || e2e_fail "the desktop entry has not the game's name"
grep -qx 'Icon=quaxel-zundo' "$entry" || e2e_fail "the desktop entry names no icon"
grep -qx 'Type=Application' "$entry" && grep -qx 'Categories=Game;ArcadeGame;' "$entry" ||
    e2e_fail "the desktop entry is not a game's"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || e2e_fail "desktop-file-validate refuses the entry"
fi
for size in 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quaxel-zundo.png"
    [ -f "$icon" ] || e2e_fail "no ${size}x${size} icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || e2e_fail "$icon is not ${size}x${size}"
done
# The icon is the sprite enlarged sharply: the 256 one sampled back to 16x16
# and up again is itself, and it has both opaque and transparent pixels.
icon256="$prefix/share/icons/hicolor/256x256/apps/quaxel-zundo.png"
convert "$icon256" -sample 16x16\! -sample 256x256\! "$E2E_WORK/icon_back.png"
[ "$(compare -metric AE "$icon256" "$E2E_WORK/icon_back.png" null: 2>&1)" = 0 ] ||
    e2e_fail "the icon is not made of sharp 16x16 squares"
opaque=$(convert "$icon256" -alpha extract -format '%[fx:mean]' info:)
awk -v o="$opaque" 'BEGIN { exit !(o > 0.1 && o < 0.9) }' || e2e_fail "the icon is blank or has no transparency ($opaque)"

# The installed tree works wherever it was put.
mv "$prefix" "$E2E_WORK/moved"
prefix="$E2E_WORK/moved"

# Play it through the launcher, from a folder that is not the player's.
run_launcher() {  # <expected game folder> [environment assignments...]
    local folder="$1"
    shift
    mkdir -p "$E2E_WORK/elsewhere"
    (cd "$E2E_WORK/elsewhere" && exec env "$@" "$prefix/bin/qzd" >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr") &
    E2E_PID=$!
    e2e_await_window
    if [ ! -e "$folder/sound.cfg" ]; then
        e2e_choose_sound 1
    fi
    [ -L "$folder/qzd.dat" ] || [ -f "$folder/qzd.dat" ] || e2e_fail "no qzd.dat in $folder"
    cmp -s "$folder/qzd.dat" "$prefix/share/qzd/qzd.dat" || e2e_fail "$folder/qzd.dat is not the installed datafile"
    [ -f "$folder/sound.cfg" ] || e2e_fail "the game keeps no sound.cfg in $folder"
    e2e_hold x 0.3
    local status=0
    e2e_wait_exit 10 || status=$?
    [ "$status" = 0 ] || e2e_fail "the installed game ended with status $status"
    [ -z "$(ls -A "$E2E_WORK/elsewhere")" ] || e2e_fail "the game wrote into the folder it was started from"
}

run_launcher "$HOME/.local/share/quaxel-zundo" -u XDG_DATA_HOME
# The second run finds the choice made in the first: no menu.
run_launcher "$HOME/.local/share/quaxel-zundo" -u XDG_DATA_HOME
grep -q 'Select Digital Sound Device' "$E2E_WORK/stdout" && e2e_fail "the second run asked for the sound device again"
run_launcher "$E2E_WORK/xdg/quaxel-zundo" XDG_DATA_HOME="$E2E_WORK/xdg"

echo "PASS: installs with launcher, desktop entry and icon; plays from the player's own folder"
