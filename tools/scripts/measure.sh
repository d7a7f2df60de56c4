#!/usr/bin/env bash
# Prints the app's speed and memory as Markdown, measured in a real window with no GPU.
#   measure.sh [--size WxH] [--runs N] [FILTER]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

(source tools/scripts/build.sh && build release build programs && build release build bench-app) >&2

# The window takes as much of this screen as it needs.
exec {server}< <(exec Xvfb -displayfd 1 -screen 0 3840x2160x24 -nocursor -noreset)
trap "kill $!" EXIT
read -ru "$server" display

env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 DISPLAY=":$display" SDL_AUDIODRIVER=dummy \
    build/bin/bench-app "$@"
