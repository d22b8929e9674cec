#!/bin/bash
# The game's window on a 1920x1080 desktop: the 320x200 picture at 5x,
# pixel-sharp and true to its source; F11 and Alt+Enter switch to full screen
# (the picture centred, black around it) and back, from the device menu's key
# wait and from the title, with the game going on; closing the window the way
# a window manager does (WM_DELETE_WINDOW) ends the program with status 0.
. "$(dirname "$0")/lib.sh"

e2e_init
work="$E2E_WORK"
[ "$(xdpyinfo | awk '/dimensions:/ {print $2; exit}')" = 1920x1080 ] || e2e_fail "the X screen is not 1920x1080"

# The picture's pixels as an exact 320x200 image, and a check that the
# screen shows every one of them as a uniform 5x5 square.
sharp_picture() {  # <screenshot> <crop geometry> <out 320x200>
    convert "$1" -crop "$2" +repage "$work/crop.png"
    convert "$work/crop.png" -sample 320x200\! "$3"
    convert "$3" -sample 1600x1000\! "$work/back.png"
    local differ
    differ=$(compare -metric AE "$work/crop.png" "$work/back.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || e2e_fail "$1: $differ pixels break the 5x5 squares (blurred, uneven or shifted)"
}

window_geometry() {
    local id
    id=$(xdotool search --onlyvisible --name "Quaxel Zundo" | head -1)
    [ -n "$id" ] || { echo none; return; }
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}'
}

# Everything outside the centred 1600x1000 picture must be black.
borders_black() {
    local level
    level=$(convert "$1" -fill black -draw "rectangle 160,40 1759,1039" -format '%[fx:maxima]' info:)
    [ "$level" = 0 ] || e2e_fail "$1: the border around the full-screen picture is not black ($level)"
}

# A window manager's close button: the WM_DELETE_WINDOW message.
close_window() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

d = x.XOpenDisplay(None)
window = int(sys.argv[1])
e = Event()
e.xclient.type = 33  # ClientMessage
e.xclient.window = window
e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, window, 0, 0, ctypes.byref(e))
x.XFlush(d)
x.XCloseDisplay(d)
PY
}

# The title picture as the game shows it: the top 120 rows of the frame are
# rows 56..175 of title.png, in its colours brought to the palette's 6-bit
# levels and back as the library does.
content_dir=$(sed -n 's/^QZD_CONTENT_DIR:PATH=//p' "$QZD_BUILD_DIR/CMakeCache.txt")
[ -f "$content_dir/title.png" ] || e2e_fail "no title.png in $content_dir"
convert "$content_dir/title.png" -crop 320x120+0+56 +repage -depth 8 "$work/title_top.png"

same_title() {  # <320x200 picture>
    local differ
    convert "$1" -crop 320x120+0+0 +repage "$work/shown_top.png"
    differ=$(compare -metric AE -fuzz 2% "$work/shown_top.png" "$work/title_top.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || e2e_fail "$1: $differ pixels of the title picture differ from title.png"
}

e2e_launch
[ "$(window_geometry)" = "1600x1000+0+0" ] || e2e_fail "the window is $(window_geometry), not 1600x1000 (5x)"

# The device menu waits for a key: F11 switches there too and is no choice.
e2e_key F11
sleep 1
[ "$(window_geometry)" = "none" ] || [ "$(window_geometry)" = "1920x1080+0+0" ] ||
    e2e_fail "F11 in the device menu left a window of $(window_geometry)"
import -window root "$work/menu_full.png"
borders_black "$work/menu_full.png"
sharp_picture "$work/menu_full.png" 1600x1000+160+40 "$work/menu_full_small.png"
[ ! -e "$work/run/sound.cfg" ] || e2e_fail "F11 was taken for a device choice"
e2e_key F11
sleep 1
[ "$(window_geometry)" = "1600x1000+0+0" ] || e2e_fail "F11 did not bring the window back: $(window_geometry)"

e2e_choose_sound 1
[ -e "$work/run/sound.cfg" ] || e2e_fail "the device menu did not take the key 1 after two switches"

# The title in the window.
e2e_screenshot "$work/title.png"
sharp_picture "$work/title.png" 1600x1000+0+0 "$work/title_small.png"
same_title "$work/title_small.png"

# Full screen with F11, back with Alt+Enter.
e2e_key F11
sleep 1
import -window root "$work/title_full.png"
borders_black "$work/title_full.png"
sharp_picture "$work/title_full.png" 1600x1000+160+40 "$work/title_full_small.png"
same_title "$work/title_full_small.png"
e2e_key alt+Return
sleep 1
[ "$(window_geometry)" = "1600x1000+0+0" ] || e2e_fail "Alt+Enter did not bring the window back: $(window_geometry)"
e2e_screenshot "$work/title_again.png"
sharp_picture "$work/title_again.png" 1600x1000+0+0 "$work/title_again_small.png"
same_title "$work/title_again_small.png"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended during the switches"

# The window manager's close button ends the program, with status 0.
close_window "$(xdotool search --onlyvisible --name "Quaxel Zundo" | head -1)"
status=0
e2e_wait_exit 10 || status=$?
[ "$status" = 0 ] || e2e_fail "closing the window ended the game with status $status"
echo "PASS: 5x window, sharp and true; F11 and Alt+Enter switch both ways; close ends with 0"
