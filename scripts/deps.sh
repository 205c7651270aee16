#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev libqt6sql6-sqlite libqt6sql6-psql
  libsqlite3-dev libxlsxwriter-dev libzint-dev libsodium-dev zlib1g-dev fonts-wqy-microhei qt6-translations-l10n
  libpq-dev libgtest-dev libgmock-dev
)
if [[ "${1:-}" == "--test" ]]; then
  # xvfb, xauth and openbox: the tests of where windows start and where the keys go run on a
  # virtual X display with a window manager (tests/support/window_system.sh).
  packages+=(postgresql postgresql-client poppler-utils unzip zbar-tools xvfb xauth openbox)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  # Another install or an automatic upgrade may hold the package manager's lock: wait for it.
  wait_lock=(-o DPkg::Lock::Timeout=600)
  "${sudo_cmd[@]}" apt-get "${wait_lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
