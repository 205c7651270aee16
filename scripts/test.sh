#!/usr/bin/env bash
# Builds everything and runs every test, the database tests on SQLite and on a
# private PostgreSQL server that this script starts on loopback and stops again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
export TL_BUILD_DIR=${TL_BUILD_DIR:-build}
scripts/build.sh
source scripts/postgres.sh
pg_start
trap pg_stop EXIT
cd "$TL_BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
