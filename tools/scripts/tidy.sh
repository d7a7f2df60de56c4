#!/usr/bin/env bash
# tidy.sh [PATH...]: runs clang-tidy on every source, or on those in these files and folders, and on
# the project's headers that they include. It fails on any finding.
set -euo pipefail
paths=()
for path; do paths+=("$(realpath --canonicalize-existing "$path")"); done
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/scripts/build.sh
((${#paths[@]})) || paths=(src tools assets tests bench)

install_packages <(echo clang-tidy)
build release build src/runtime/clip_generated.h

# Every run also counts the warnings that it left out, in other people's headers.
find "${paths[@]}" -name '*.cpp' -print0 |
    xargs -0 -r -n 1 -P "$(nproc)" clang-tidy -p build --quiet 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'
