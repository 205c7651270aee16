#!/usr/bin/env bash
# Configures and builds into build/ (or $TL_BUILD_DIR). run.sh and test.sh share one
# configuration, so the objects one of them builds serve the other; arguments are passed
# to the build (run.sh names only the programs' targets).
# Release, without debug information: with it every test program carries the whole
# server and user interface's symbols, and a full build outgrew the disk of a CI machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TL_BUILD_DIR:-build}
ccache_count() {
  command -v ccache >/dev/null || { echo 0; return; }
  ccache --print-stats | awk -v k="$1" '$1 ~ k { n += $2 } END { print n + 0 }'
}
hits_before=$(ccache_count _cache_hit); misses_before=$(ccache_count cache_miss)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTL_BUILD_TESTS=ON -DTL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" "$@"
echo "ccache: $(( $(ccache_count _cache_hit) - hits_before )) hits, $(( $(ccache_count cache_miss) - misses_before )) compiled"
