#!/bin/bash
# Palette writes with nothing drawn after them (the death flash: set_color and
# a retrace wait, 25 times) must show in the window, which holds a true-colour
# copy of the picture. The platform probe shows a red and blue frame, then
# on the space bar flashes entry 1 and leaves it green without drawing.
. "$(dirname "$0")/lib.sh"

e2e_init
probe="$QZD_BUILD_DIR/tests/e2e_platform_probe"
[ -x "$probe" ] || e2e_fail "no $probe: build the project first"

(cd "$E2E_WORK/run" && exec "$probe" flash >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr") &
E2E_PID=$!

wait_line() {
    for _ in $(seq 100); do
        grep -q "^$1" "$E2E_WORK/stdout" && return 0
        kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the probe ended: $(cat "$E2E_WORK/stdout")"
        sleep 0.1
    done
    e2e_fail "the probe never printed \"$1\""
}

# The colour of the screen at a point of the picture (x, y in 320x200 units).
colour_at() {  # <screenshot> <x> <y>
    convert "$1" -format "%[pixel:p{$(( $2 * 5 + 2 )),$(( $3 * 5 + 2 ))}]" info:
}

wait_line shown
grep -q '^shown scale=5$' "$E2E_WORK/stdout" || e2e_fail "not shown at 5x: $(cat "$E2E_WORK/stdout")"
E2E_WID=$(xdotool search --onlyvisible --name "Quaxel Zundo" | head -1)
xdotool mousemove --window "$E2E_WID" 20 20
sleep 0.3
e2e_screenshot "$E2E_WORK/before.png"
[ "$(colour_at "$E2E_WORK/before.png" 40 100)" = "srgb(255,0,0)" ] || e2e_fail "left half not red before the flash"
[ "$(colour_at "$E2E_WORK/before.png" 280 100)" = "srgb(0,0,255)" ] || e2e_fail "right half not blue before the flash"

e2e_hold space 0.2
wait_line flashed
sleep 0.3
e2e_screenshot "$E2E_WORK/after.png"
left=$(colour_at "$E2E_WORK/after.png" 40 100)
right=$(colour_at "$E2E_WORK/after.png" 280 100)
[ "$left" = "srgb(0,255,0)" ] || e2e_fail "the palette write with nothing drawn did not show: left half is $left"
[ "$right" = "srgb(0,0,255)" ] || e2e_fail "the right half changed to $right"
# Every pixel of the left half took the new colour: the whole picture was shown again.
greens=$(convert "$E2E_WORK/after.png" -crop 800x1000+0+0 +repage -fill black +opaque "srgb(0,255,0)" -fill white -opaque "srgb(0,255,0)" -format '%[fx:mean*w*h]' info:)
[ "$greens" = 800000 ] || e2e_fail "only $greens of the left half's 800000 pixels are green"

kill "$E2E_PID"
wait "$E2E_PID" 2>/dev/null || true
E2E_PID=""
echo "PASS: a palette flash with nothing drawn shows on the whole picture"
