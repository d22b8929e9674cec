#!/bin/sh
# Remakes every stored replay from its input script and records its end
# state, for the world and art of a build: tests/replays/regenerate.sh BUILD
# (BUILD is a configured and built build folder; default "build").
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
tool="$build/tools/replay/replay"
data="$build/qzd.dat"
[ -x "$tool" ] || { echo "no replay tool at $tool: build first" >&2; exit 1; }
[ -f "$data" ] || { echo "no datafile at $data: build first" >&2; exit 1; }
for script in "$here"/*.txt; do
    name=${script%.txt}
    "$tool" make "$script" "$name.qzr" --data "$data"
    "$tool" play "$name.qzr" --data "$data" > "$name.expected"
    echo "$(basename "$name"): $(grep '^end:' "$name.expected"), $(grep '^hash:' "$name.expected")"
done
