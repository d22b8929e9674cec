#!/usr/bin/env bash
# Installs the Debian packages a build needs (only those missing), then
# configures and builds. Used by ./play and ./test.
#
#   scripts/bootstrap.sh play   packages to build and play
#   scripts/bootstrap.sh test   also those the tests need
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
MODE=${1:-play}

PACKAGES=(cmake g++ make pkg-config liballegro4-dev libxmp-dev libpng-dev libtinyxml2-dev zlib1g-dev)
if [ "$MODE" = test ]; then
    PACKAGES+=(libgtest-dev xvfb xdotool x11-utils imagemagick python3 clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

JOBS=$(nproc 2>/dev/null || echo 2)

# configure_and_build DIR BUILD_TYPE TARGET...
configure_and_build() {
    local dir="$1" type="$2"
    shift 2
    if [ ! -f "$ROOT/$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$ROOT/$dir" -DCMAKE_BUILD_TYPE="$type" >/dev/null
    fi
    cmake --build "$ROOT/$dir" -j "$JOBS" --target "$@"
}

configure_and_build build RelWithDebInfo all
if [ "$MODE" = test ]; then
    # The fuzzers exist only where clang with libFuzzer is installed.
    targets=$(cmake --build "$ROOT/build" --target help)
    if grep -qx '\.\.\. fuzzers' <<<"$targets"; then
        cmake --build "$ROOT/build" -j "$JOBS" --target fuzzers
    fi
    configure_and_build build-san Sanitize qzd_tests worldcheck_tests datafile
fi
