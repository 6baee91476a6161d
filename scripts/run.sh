#!/usr/bin/env bash
# Installs what is missing, builds the client and starts it on the simulated demo site:
# the simulator first, then the demo application folder gets the site's devices, then the
# client. When either of the two ends, the other is stopped.
# Usage: scripts/run.sh [site.json]
# Environment: VANTIC_DEMO_DIR (default build/release/demo) is the demo application folder,
# VANTIC_DEVSIM_STATE the simulator's state folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/runtime-dir.sh
trap vantic_remove_runtime_dir EXIT

# The desktop's opener and a PDF viewer, for Help > User Manual.
bash scripts/deps.sh xdg-utils mupdf
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

app=build/release/app
site=${1:-$app/devsim-sites/demo.json}
demo=${VANTIC_DEMO_DIR:-build/release/demo}
state=${VANTIC_DEVSIM_STATE:-${XDG_STATE_HOME:-$HOME/.local/state}/vantic-devsim}
mkdir -p "$state" "$demo"
simlog=$state/devsim.out

sim=
client=
stop_all() {
    for pid in $client $sim; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $client $sim; do
        wait "$pid" 2>/dev/null || true
    done
    vantic_remove_runtime_dir
}
trap stop_all EXIT
# A signal ends the script through its exit, so the two stop as well.
trap 'exit 130' INT
trap 'exit 143' TERM

"$app/vantic-devsim" --site "$site" --state "$state" >"$simlog" 2>&1 &
sim=$!
# The first start encodes the video loops, which takes a while on a slow machine.
for _ in $(seq 1 240); do
    if grep -q "devices on" "$simlog" 2>/dev/null; then
        break
    fi
    if ! kill -0 "$sim" 2>/dev/null; then
        echo "The simulator did not start (is another one running?):" >&2
        cat "$simlog" >&2
        exit 1
    fi
    sleep 0.5
done
if ! grep -q "devices on" "$simlog"; then
    echo "The simulator did not start within 2 minutes; see $simlog" >&2
    exit 1
fi
cat "$simlog"

# A device it cannot write is named with the reason; the client still starts on what the
# folder holds.
if ! "$app/vantic-demosite" --app-dir "$demo" --site "$site"; then
    echo "Not every device of $site is in $demo (see above); the client starts with the rest." >&2
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: running on the offscreen platform." >&2
    export QT_QPA_PLATFORM=offscreen
fi
echo "Client on $demo (log in $demo/Log/)"
VANTIC_APP_DIR=$demo "$app/vantic" &
client=$!
status=0
wait -n "$sim" "$client" || status=$?
if kill -0 "$client" 2>/dev/null; then
    echo "The simulator ended; stopping the client." >&2
fi
exit "$status"
