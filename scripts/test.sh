#!/usr/bin/env bash
# Builds everything and runs every test, the database tests on SQLite and on a
# private PostgreSQL server that this script starts on loopback and stops again.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
# The total time is printed however the run ends: the build and the tests are held to it.
report_time() { echo "scripts/test.sh took $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"; }
trap report_time EXIT
scripts/deps.sh --test
export TL_BUILD_DIR=${TL_BUILD_DIR:-build}
scripts/build.sh
source scripts/postgres.sh
pg_start
trap 'pg_stop; report_time' EXIT
cd "$TL_BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
