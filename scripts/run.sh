#!/usr/bin/env bash
# Builds Tradeloom (with Keelstone and the administration program Bookwarden beside it)
# and starts it on the embedded engine. On the first start there is no
# config.ini, so the client starts Keelstone, which writes one, creates the catalog and
# the demo account set, and starts the client again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh --target Tradeloom Keelstone Bookwarden tl_data
exec "${TL_BUILD_DIR:-build}/bin/Tradeloom"
