#!/bin/sh
# Remakes the replays of the enemies' fixture world and records their end
# states: tests/replays/enemies_world/regenerate.sh BUILD (a configured and
# built build folder; default "build"). The datafile they are made for is the
# build's content with the fixture world (tests/fixtures/enemies) in place of
# content/world.tmx and content/rooms.txt.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../../.." && pwd)
build=$(cd "${1:-build}" && pwd)
tool="$build/tools/replay/replay"
datbuild="$build/tools/datbuild/datbuild"
content=$(sed -n 's/^QZD_CONTENT_DIR:PATH=//p' "$build/CMakeCache.txt")
[ -x "$tool" ] && [ -x "$datbuild" ] || { echo "no replay tool or datbuild in $build: build first" >&2; exit 1; }
[ -d "$content" ] || content="$source_dir/content"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$content" "$scratch/content"
cp "$source_dir/tests/fixtures/enemies/world.tmx" "$source_dir/tests/fixtures/enemies/rooms.txt" "$scratch/content/"
"$datbuild" --content "$scratch/content" --out "$scratch/qzd.dat"
for script in "$here"/*.txt; do
    name=${script%.txt}
    "$tool" make "$script" "$name.qzr" --data "$scratch/qzd.dat"
    "$tool" play "$name.qzr" --data "$scratch/qzd.dat" > "$name.expected"
    echo "$(basename "$name"): $(grep '^end:' "$name.expected"), $(grep '^lives:' "$name.expected"), $(grep '^hash:' "$name.expected")"
done
