#!/usr/bin/env bash
# Builds Tradeloom (with Keelstone and the administration program Bookwarden beside it)
# and starts it on the embedded engine. On the first start there is no
# config.ini, so the client starts Keelstone, which writes one, creates the catalog and
# the demo account set, and starts the client again. On later starts Keelstone first
# repairs the demo set the client opens, if a database was lost or a set-up cut short.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh --target Tradeloom Keelstone Bookwarden tl_data
bin=${TL_BUILD_DIR:-build}/bin
# What it cannot repair it says on standard error; the client then says why it cannot open the set.
"$bin/Keelstone" --repair || true
exec "$bin/Tradeloom"
