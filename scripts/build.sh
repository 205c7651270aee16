#!/usr/bin/env bash
# Configures and builds into build/ (or $TL_BUILD_DIR). run.sh and test.sh share one
# configuration, so the objects one of them builds serve the other; arguments are passed
# to the build (run.sh names only the programs' targets).
# Release, without debug information: with it every test program carries the whole
# server and user interface's symbols, and a full build outgrew the disk of a CI machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TL_BUILD_DIR:-build}
# What the compiler cache gave this build, counted from a log of this build's own: the
# cache's totals count every build on the machine. Nothing is said when nothing went
# through the cache (it is disabled, or nothing needed compiling).
stats=$(mktemp)
trap 'rm -f "$stats"' EXIT
export CCACHE_STATSLOG=$stats
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTL_BUILD_TESTS=ON -DTL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" "$@"
hits=$(grep -cxE '(direct|preprocessed)_cache_hit' "$stats" || true)
compiled=$(grep -cx cache_miss "$stats" || true)
if ((hits + compiled)); then echo "ccache: $hits hits, $compiled compiled"; fi
