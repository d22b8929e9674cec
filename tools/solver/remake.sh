#!/bin/sh
# Makes the completion replay anew for the world and art of a build: the
# solver plays the whole game, and its replay, end state and figures go to
# tests/replays/completion/ (the figures into its README too); then the
# animation of the bot at play, docs/images/completion.gif, is drawn from the
# new replay.
#
#   tools/solver/remake.sh [BUILD]
#
# BUILD is a configured build folder (default: build); the solver, the replay
# tool and the datafile are built in it first. Run it from anywhere.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/tests/replays/completion"
gif="$root/docs/images/completion.gif"

cmake --build "$build" -j 2 --target solver replay datafile >/dev/null
"$build/tools/solver/solver" --quiet --data "$build/qzd.dat" --out "$out"

# The figures between the README's markers.
readme="$out/README.md"
awk -v figures="$out/figures.txt" '
    /<!-- figures -->/ { print; print "```"; while ((getline line < figures) > 0) print line; print "```"; skip = 1; next }
    /<!-- \/figures -->/ { skip = 0 }
    !skip { print }
' "$readme" > "$readme.new"
mv "$readme.new" "$readme"

# The animation: the first rooms of the game, every third frame (the most
# that the system's ImageMagick memory limits let through at this size),
# twice the size, at about the game's own speed (three frames of 1/70 s
# each per picture).
first=1
last=720
frames=$(seq -s, "$first" 3 "$last")
pngs=$(mktemp -d)
trap 'rm -rf "$pngs"' EXIT
"$build/tools/replay/replay" play "$out/completion.qzr" --data "$build/qzd.dat" --frames "$frames" \
    --png-dir "$pngs" >/dev/null
convert -delay 4 -loop 0 "$pngs"/frame_*.png -scale 200% -layers Optimize "$gif"
echo "made $out/completion.qzr, completion.expected, figures.txt, README.md and $gif"
