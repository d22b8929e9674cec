#!/bin/bash
# F11 and Alt+Enter in a game and in its pause: full screen shows the
# picture at 5x, centred, black around it, and the way back shows it again;
# the game keeps running through both switches, the pause keeps waiting (the
# switch keys are not "a key" for it) and the next key ends it as always.
. "$(dirname "$0")/lib.sh"

e2e_init
work="$E2E_WORK"
tool="$QZD_BUILD_DIR/tools/screens/screens"
[ -x "$tool" ] || e2e_fail "no screens tool at $tool"
# A table whose last entry any game beats: the name entry comes at rank 4.
"$tool" write "$work/run/hiscore.dat" <<'TABLE'
40 55 4200 CAPTAIN CAREFUL
25 30 2600 SPEEDY
10 12 900 NEWCOMER
0 0 35999 SLOWPOKE
TABLE

# The picture of the screen as 320x200, after checking that every one of its
# pixels is a uniform 5x5 square: in the window at (0, 0) or, in full screen,
# centred at (160, 40) with nothing but black around it.
shot() {  # <name> window|full
    local geometry=1600x1000+0+0 differ level
    xwd -root -silent >"$work/$1-root.xwd"
    if [ "$2" = full ]; then
        geometry=1600x1000+160+40
        level=$(convert "xwd:$work/$1-root.xwd" -fill black -draw "rectangle 160,40 1759,1039" -format '%[fx:maxima]' info:)
        [ "$level" = 0 ] || e2e_fail "$1: not black around the full-screen picture"
    fi
    convert "xwd:$work/$1-root.xwd" -crop "$geometry" +repage "$work/$1-crop.ppm"
    convert "$work/$1-crop.ppm" -sample 320x200\! "$work/$1.ppm"
    convert "$work/$1.ppm" -sample 1600x1000\! "$work/$1-back.ppm"
    differ=$(compare -metric AE "$work/$1-crop.ppm" "$work/$1-back.ppm" null: 2>&1 || true)
    [ "$differ" = 0 ] || e2e_fail "$1: $differ pixels break the 5x5 squares"
    rm -f "$work/$1-root.xwd" "$work/$1-crop.ppm" "$work/$1-back.ppm"
}

differing() { compare -metric AE "$work/$1.ppm" "$work/$2.ppm" null: 2>&1 || true; }
same() { [ "$(differing "$1" "$2")" = 0 ] || e2e_fail "$3 ($1 and $2 differ)"; }

window_size() {
    local id
    id=$(xdotool search --onlyvisible --name "Quaxel Zundo" | head -1)
    [ -n "$id" ] && xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# On a screen that stands still: window, full screen (by $2), window again
# (by $3), and the same picture all along.
switch_on_still() {  # <name> <key to full screen> <key back>
    shot "$1-window" window
    e2e_key "$2"
    sleep 0.8
    shot "$1-full" full
    same "$1-window" "$1-full" "$1: full screen shows another picture"
    e2e_key "$3"
    sleep 0.8
    [ "$(window_size)" = 1600x1000 ] || e2e_fail "$1: $3 did not bring the 1600x1000 window back"
    shot "$1-again" window
    same "$1-window" "$1-again" "$1: the window came back with another picture"
}

e2e_launch
e2e_choose_sound 1
sleep 0.5

# A game: it goes on in full screen and after it (the player walks: the
# flashing items alone may show the same colour twice).
e2e_hold space 0.3
sleep 1
shot game window
e2e_key F11
sleep 0.8
shot game-full-1 full
e2e_hold Left 0.4
shot game-full-2 full
[ "$(differing game-full-1 game-full-2)" -gt 50 ] || e2e_fail "the player does not move in full screen"
e2e_key alt+Return
sleep 0.8
[ "$(window_size)" = 1600x1000 ] || e2e_fail "Alt+Enter did not bring the window back in a game"
shot game-back-1 window
e2e_hold Right 0.4
shot game-back-2 window
[ "$(differing game-back-1 game-back-2)" -gt 50 ] || e2e_fail "the player does not move after full screen"

# The pause waits for a key; the switch keys are not one.
e2e_hold p 0.2
sleep 0.5
switch_on_still pause F11 F11
switch_on_still pause2 F11 alt+Return
sleep 0.5
shot pause-still window
same pause-window pause-still "the pause ended without a key"
e2e_key Return
sleep 0.8
shot resumed-1 window
e2e_hold Left 0.4
shot resumed-2 window
[ "$(differing resumed-1 resumed-2)" -gt 50 ] || e2e_fail "a key did not end the pause after the switches"

# Leave: the game, the name entry (Enter), the list, the title.
e2e_hold Escape 0.3
sleep 3
e2e_key Return
sleep 1
e2e_hold Escape 0.3
sleep 0.8
e2e_hold x 0.5
status=0
e2e_wait_exit 10 || status=$?
[ "$status" = 0 ] || e2e_fail "X at the title ended with status $status"
echo "PASS: F11 and Alt+Enter in a game and in its pause"
