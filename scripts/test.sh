#!/usr/bin/env bash
# Installs what is missing, builds the ci preset and runs every test suite.
# Usage: scripts/test.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/runtime-dir.sh
trap vantic_remove_runtime_dir EXIT

bash scripts/deps.sh
jobs=$(nproc)
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs" "$@"
