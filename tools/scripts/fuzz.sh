#!/usr/bin/env bash
# fuzz.sh [SECONDS [TARGET...]]: runs the libFuzzer targets of tests/fuzz, four at a time, each for
# ten minutes unless told otherwise. What they learn and what they find stays in build/fuzz/runs.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/scripts/build.sh

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(basename --suffix=.cpp tests/fuzz/*.cpp)

install_packages tests/fuzz/packages.txt
build release build baked
build fuzz build/fuzz "${targets[@]/#/fuzz-}"

runs=$PWD/build/fuzz/runs
mkdir -p "$runs"/{clip,unpack}/corpus
cp build/assets/allswfs/games/logoshapes.clip "$runs/clip/corpus"
(cd tests/fuzz/seeds && cmake -E tar cf "$runs/unpack/corpus/seeds.zip" --format=zip .)

fuzz() {
    local run=$runs/$1 verdict=passed
    mkdir -p "$run/corpus"
    [[ ! -d tests/fuzz/seeds/$1 ]] || cp tests/fuzz/seeds/"$1"/* "$run/corpus"
    TMPDIR=/dev/shm build/fuzz/bin/fuzz-"$1" "$run/corpus" -artifact_prefix="$run/" \
        -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=2048 &>"$run/log" ||
        verdict=FAILED
    echo "$1 $verdict: $(tail -n 1 "$run/log")"
    [[ $verdict == passed ]]
}
export -f fuzz
export runs seconds
printf '%s\n' "${targets[@]}" | xargs -P 4 -I TARGET bash -c 'fuzz TARGET'
