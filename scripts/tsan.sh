#!/usr/bin/env bash
# Builds the tsan preset's programs of the threaded suites and runs them under
# ThreadSanitizer. Every report goes to build/tsan/tsan-reports/; the last line printed is
# the number of reports.
# Usage: scripts/tsan.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/runtime-dir.sh
trap vantic_remove_runtime_dir EXIT

# The suites whose code runs on several threads: the toolkit's runner, the screens that call
# devices through it, and the module managers over devices, decoders, servers and alarms.
suites=(uikit deviceconfig nvrserver decoderpages camerasettings tvwall tvwallmgr devicemanage
        alarmevent ptz raid media devicemgr decodermgr nvrmgr streammediaserver alarm usermgr
        groupmgr emapmgr)

bash scripts/deps.sh
# ThreadSanitizer programs take several times the memory: at most eight at once, fewer when
# TSAN_JOBS says so (a machine shared with other builds).
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
jobs=${TSAN_JOBS:-$jobs}
cmake --preset tsan >/dev/null
# The application folder's catalogues too: a test reads the operator's texts from them.
cmake --build --preset tsan -j "$jobs" --target "${suites[@]/#/test_}" vantic_translation_files

reports=build/tsan/tsan-reports
rm -rf "$reports"
mkdir -p "$reports"
# Each program writes its reports to a file of its own (report.<pid>), so that the count
# does not depend on what ctest shows of a test's output.
export TSAN_OPTIONS="suppressions=$PWD/cmake/tsan-suppressions.txt log_path=$PWD/$reports/report second_deadlock_stack=1 history_size=4"
label=$(IFS='|'; echo "^(${suites[*]})\$")
status=0
# Under ThreadSanitizer the suites run several times slower: generous time-outs, and in
# parallel.
ctest --test-dir build/tsan -j "$jobs" -L "$label" --timeout 1800 --output-on-failure "$@" \
    || status=$?

count=0
if compgen -G "$reports/report.*" >/dev/null; then
    # One line per report: its kind and the first frame of the tree.
    for file in "$reports"/report.*; do
        awk '/^WARNING: ThreadSanitizer:/ { kind = $0; sub(/ \(pid=[0-9]+\)/, "", kind); want = 1; next }
             want && / \.\.\/\.\.\/(src|tests|platform|tools)\// {
                 sub(/^ +#[0-9]+ /, ""); sub(/ \(.*\)$/, ""); print kind " @ " $0; want = 0 }' "$file"
    done | sort | uniq -c | sort -rn | head -40
    count=$(cat "$reports"/report.* | grep -c '^WARNING: ThreadSanitizer:' || true)
fi
echo "ctest status: $status"
echo "ThreadSanitizer reports: $count"
[ "$count" -eq 0 ] && [ "$status" -eq 0 ]
