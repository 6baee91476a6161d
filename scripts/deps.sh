#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the client and the tests need.
# Idempotent: asks apt-get for nothing when every package is already there.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config lld
    qt6-base-dev qt6-5compat-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    qt6-multimedia-dev libqt6svg6 qt6-image-formats-plugins qt6-translations-l10n
    libsqlite3-dev sqlite3
    libboost-dev libboost-date-time-dev libboost-thread-dev
    libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
    libsodium-dev qtkeychain-qt6-dev libcurl4-openssl-dev libzip-dev
    libgtest-dev libgmock-dev libbenchmark-dev ffmpeg openssl
    # Video drawn into X windows through shared memory; its tests run on an Xvfb of their own.
    libxcb1-dev libxcb-shm0-dev xvfb
    libxtst-dev # the pointer moved for real over those windows (with XFixes, by its dependencies)
    libgl-dev adwaita-icon-theme fonts-liberation2 python3 locales
    # Chinese (simplified and traditional) and Korean, and Thai: without them those
    # languages show empty boxes. Thai labels take Noto Sans Thai UI (fonts-noto-ui-core),
    # whose tone marks fit a 24-pixel button; Garuda stays the system's fallback.
    fonts-noto-cjk fonts-tlwg-garuda-ttf fonts-noto-ui-core
)
# Extra packages a caller may ask for (for example xvfb for screenshots).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
