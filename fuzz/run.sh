#!/usr/bin/env bash
# Runs one fuzz target for a while.
#
#   fuzz/run.sh FUZZ_BUILD_DIR TARGET SECONDS WORK_DIR [libFuzzer options...]
#
# Starts from the kept seeds (fuzz/corpus/TARGET) and regression inputs
# (fuzz/regress/TARGET), which it only reads; new inputs go to
# WORK_DIR/TARGET/corpus and a crashing input to WORK_DIR/TARGET/crashes/.
# Ends with status 0 when nothing was found.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 name=$2 seconds=$3 work=$4
shift 4

mkdir -p "$work/$name/corpus" "$work/$name/crashes"
build=$(cd "$build" && pwd)
work=$(cd "$work" && pwd)
inputs=("$work/$name/corpus" "$here/corpus/$name")
if [ -d "$here/regress/$name" ]; then inputs+=("$here/regress/$name"); fi
options=(-max_total_time="$seconds" -timeout=25 -rss_limit_mb=3072 -print_final_stats=1
         -artifact_prefix="$work/$name/crashes/")
if [ -f "$here/dict/$name.dict" ]; then options+=(-dict="$here/dict/$name.dict"); fi

# The game reads its files from the working folder: give it one of its own.
cd "$work/$name"
exec "$build/fuzz_$name" "${options[@]}" "$@" "${inputs[@]}"
