#!/usr/bin/env bash
# Measures a clean build of the ci preset without ccache on a given number of cores, then
# prints the wall time and the ten slowest build steps from Ninja's log. It builds the
# committed tree (HEAD, exported), so edits made meanwhile do not leak into the figure.
# The pinned cores are not reserved: on a shared machine other work runs on them too, so the
# script also prints the load average over the build and the CPU time of all build steps;
# that CPU time divided by the cores is what the build takes on those cores when idle.
# Usage: scripts/build-time.sh [cores (default 2)] [first core to pin to (default 0)]
set -euo pipefail
cd "$(dirname "$0")/.."

cores=${1:-2}
first=${2:-0}
cpus="$first-$((first + cores - 1))"
dir=$PWD/build/buildtime-$cores
rm -rf "$dir"
mkdir -p "$dir/source"
git archive HEAD | tar -x -C "$dir/source"

echo "commit: $(git rev-parse --short HEAD), cores: $cores (pinned to CPUs $cpus), ccache: off"
echo "build folder: $dir/build"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
(cd "$dir/source" && cmake --preset ci -B "$dir/build" -DVANTIC_USE_CCACHE=OFF >/dev/null)

# The one-minute load average every 15 s while the build runs.
loads="$dir/loads.txt"
: >"$loads"
(while :; do cut -d' ' -f1 /proc/loadavg >>"$loads"; sleep 15; done) &
sampler=$!
# A trap's failing kill (the sampler already stopped) would become the script's status.
trap 'kill "$sampler" 2>/dev/null || true' EXIT

start=$(date +%s)
TIMEFORMAT='%U %S'
{ time taskset -c "$cpus" cmake --build "$dir/build" -j "$cores" >"$dir/build.log" 2>&1; } \
    2>"$dir/cpu.txt" || {
    echo "build failed, see $dir/build.log"; tail -20 "$dir/build.log"; exit 1; }
end=$(date +%s)
kill "$sampler" 2>/dev/null || true

secs=$((end - start))
printf 'clean build: %d min %02d s\n' $((secs / 60)) $((secs % 60))
echo "load average at end:   $(cut -d' ' -f1-3 /proc/loadavg)"
awk '{ sum += $1; if ($1 > max) max = $1 } END {
    if (NR) printf "load average during the build: mean %.1f, max %.1f (%d samples)\n",
                   sum / NR, max, NR }' "$loads"
awk -v cores="$cores" '{ cpu = $1 + $2 } END {
    printf "CPU time of all steps: %d min %02d s; / %d cores = %d min %02d s on idle cores\n",
           cpu / 60, cpu % 60, cores, cpu / cores / 60, (cpu / cores) % 60 }' "$dir/cpu.txt"
echo "ten slowest steps (seconds):"
# .ninja_log v5: start ms, end ms, mtime, output, hash; a step with several outputs (an
# automoc step) has a line for each, with the same times: it is shown once. sed reads the
# whole sorted list, so sort never dies of a closed pipe (which pipefail would report).
awk -F'\t' 'NR > 1 && !seen[$1 FS $2]++ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' \
    "$dir/build/.ninja_log" | sort -rn | sed -n '1,10p'
