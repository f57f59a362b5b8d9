#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Velmaro needs.
# Idempotent: packages already present are left as they are.
# LibreOffice Writer (without a desktop) converts old .doc templates and prints documents without
# showing them; the tests run against it as the program does.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "setup.sh: must run as root or with sudo available" >&2; exit 1
  fi
fi

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsqlite3-dev libpolyclipping-dev libxlsxwriter-dev libminizip-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n poppler-utils unzip xvfb xauth fonts-dejavu-core
  fonts-liberation
  libreoffice-writer-nogui
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
