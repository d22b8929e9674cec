#!/bin/bash
# F11 and Alt+Enter on the screens around a game: the name entry of the hall
# of fame, its list and the information screen. On each, full screen shows
# the same picture as the window (5x, centred, black around it) and the way
# back shows it again; the name entry keeps waiting (Alt+Enter is not its
# Enter) and takes the name typed after, and the keys that follow do what
# they always do.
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

# A game given up at once leads to the name entry.
e2e_hold space 0.3
sleep 0.5
# The name entry of the hall of fame: Alt+Enter is not its Enter.
e2e_hold Escape 0.3
sleep 3
switch_on_still entry alt+Return alt+Return
e2e_type AB
sleep 0.3
shot entry-typed window
[ "$(differing entry-window entry-typed)" != 0 ] || e2e_fail "typing did not reach the name entry after the switches"
e2e_key Return
sleep 1
shot list window
[ "$(differing entry-typed list)" -gt 1000 ] || e2e_fail "Enter did not end the name entry"

# The list and the information screen.
switch_on_still list F11 F11
e2e_hold Escape 0.3
sleep 0.8
e2e_hold i 0.3
sleep 0.8
switch_on_still info F11 alt+Return
e2e_hold Down 1
shot info-scrolled window
[ "$(differing info-window info-scrolled)" -gt 1000 ] || e2e_fail "the information screen does not scroll after the switches"
e2e_hold Escape 0.3
sleep 0.8
e2e_hold x 0.5
status=0
e2e_wait_exit 10 || status=$?
[ "$status" = 0 ] || e2e_fail "X at the title ended with status $status"
echo "PASS: F11 and Alt+Enter on the name entry, the list and the information screen"
