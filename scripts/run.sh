#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it on the simulated demo site.
# Usage: scripts/run.sh [site.json]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

app=build/release/app
site=${1:-tools/devsim/sites/demo.json}
if [ -x "$app/vantic-devsim" ] && [ -f "$site" ]; then
    state=${VANTIC_DEVSIM_STATE:-${XDG_STATE_HOME:-$HOME/.local/state}/vantic-devsim}
    mkdir -p "$state"
    "$app/vantic-devsim" --site "$site" --state "$state" &
    sim=$!
    trap 'kill $sim 2>/dev/null || true; wait $sim 2>/dev/null || true' EXIT
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: running on the offscreen platform." >&2
    export QT_QPA_PLATFORM=offscreen
fi
"$app/vantic"
