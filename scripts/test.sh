#!/usr/bin/env bash
# Installs what is missing, builds the ci preset, checks that each of its sources compiles on
# its own and runs every test suite.
# Usage: scripts/test.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/runtime-dir.sh
trap vantic_remove_runtime_dir EXIT

bash scripts/deps.sh
jobs=$(nproc)
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
# The ci preset's batches hide a missing include, which breaks the release preset (the run
# command's) and a plain build: each batched source is compiled on its own as well.
python3 scripts/check-includes.py build/ci -j "$jobs"
ctest --preset ci -j "$jobs" "$@"
