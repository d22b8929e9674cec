# Shared helpers of the end-to-end tests: the real game in a real window under
# an X server, driven with real key events (xdotool), its sound captured with
# ALSA's file plugin. Source it from a test script:  . "$(dirname "$0")/lib.sh"
#
# Environment (set by CTest): QZD_GAME (the game binary), QZD_DATAFILE (the
# built qzd.dat), QZD_SOURCE_DIR, QZD_BUILD_DIR. DISPLAY comes from ./test;
# without one, e2e_init starts a private Xvfb.

set -euo pipefail

E2E_WORK=""
E2E_PID=""
E2E_WID=""
E2E_XVFB_PID=""

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_cleanup() {
    if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
        kill -9 "$E2E_PID" 2>/dev/null || true
    fi
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    if [ -n "$E2E_WORK" ] && [ -z "${E2E_KEEP:-}" ]; then
        rm -rf "$E2E_WORK"
    fi
}

# Makes a fresh run folder holding the datafile, and an X display.
e2e_init() {
    : "${QZD_GAME:?QZD_GAME must name the game binary}"
    : "${QZD_DATAFILE:?QZD_DATAFILE must name the built qzd.dat}"
    E2E_WORK=$(mktemp -d /tmp/qzd-e2e-XXXXXX)
    mkdir -p "$E2E_WORK/run" "$E2E_WORK/home"
    cp "$QZD_DATAFILE" "$E2E_WORK/run/qzd.dat"
    trap e2e_cleanup EXIT
    if [ -z "${DISPLAY:-}" ]; then
        local n
        for n in $(seq 90 140); do
            if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then break; fi
        done
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        E2E_XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    fi
    # Sound goes nowhere unless a test asks for a capture (e2e_capture_audio).
    cat > "$E2E_WORK/home/.asoundrc" <<'ASOUND'
pcm.!default { type null }
ASOUND
    export HOME="$E2E_WORK/home"
}

# Sends the game's sound output to a raw file (ALSA's file plugin over the
# null device). Not paced to real time: never time anything while capturing.
e2e_capture_audio() {
    local file="$1"
    cat > "$HOME/.asoundrc" <<ASOUND
pcm.!default {
    type file
    slave.pcm "null"
    file "$file"
    format "raw"
}
ASOUND
}

# Starts the game in the run folder and waits for its window.
e2e_launch() {
    (cd "$E2E_WORK/run" && exec "$QZD_GAME" >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr") &
    E2E_PID=$!
    e2e_await_window
}

# Waits for the window of the game started as $E2E_PID and points the mouse
# into it (without a window manager the keyboard follows the pointer).
e2e_await_window() {
    E2E_WID=""
    for _ in $(seq 100); do
        E2E_WID=$(xdotool search --onlyvisible --name "Quaxel Zundo" 2>/dev/null | head -1 || true)
        [ -n "$E2E_WID" ] && break
        kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended before its window opened: $(cat "$E2E_WORK/stdout")"
        sleep 0.1
    done
    [ -n "$E2E_WID" ] || e2e_fail "no game window appeared"
    xdotool mousemove --window "$E2E_WID" 20 20
    sleep 0.3
}

# Real key events. Names are X keysyms: space, Escape, Right, x, 1, F12 ...
e2e_key() { xdotool key --delay 80 "$@"; }
e2e_hold() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}
e2e_type() { xdotool type --delay 80 "$1"; }

# The game window's picture as a PNG.
e2e_screenshot() { import -window "$E2E_WID" "$1"; }

# Waits for the game to end (at most $1 seconds); returns its exit status.
e2e_wait_exit() {
    local limit="${1:-10}" i
    for i in $(seq $((limit * 10))); do
        kill -0 "$E2E_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$E2E_PID" 2>/dev/null; then
        e2e_fail "the game did not end within $limit s"
    fi
    local status=0
    wait "$E2E_PID" || status=$?
    E2E_PID=""
    return $status
}

# The first run asks for the sound device; choose one and wait for the title.
e2e_choose_sound() {
    e2e_key "$1"
    sleep 1
}
