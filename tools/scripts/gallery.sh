#!/usr/bin/env bash
# Remakes the pictures in docs/ from what ./test has left. It needs ImageMagick.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build/bin/vombu-bake look kit "$work/kit.png" --width 1800
printf 'tick 300\npress 5 700\nrelease 5 700\ntick 1\nshot %s\n' "$work/menu.png" |
    build/bin/vombu-drive --size 1600x900 --storage "$work" >/dev/null
cp build/shots/all.png "$work/games.png"
for name in kit menu games; do
    convert "$work/$name.png" -resize '2400x>' -quality 86 "docs/$name.jpg"
done
