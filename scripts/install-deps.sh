#!/usr/bin/env bash
# Installs every Debian package Korvane needs to build, run and test. Safe to run again:
# it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n qt6-positioning-dev
  libqt6opengl6-dev libgl-dev libfontconfig-dev
  qtkeychain-qt6-dev
  ffmpeg
  libxxhash-dev
  openssl
  dbus dbus-x11 gnome-keyring libsecret-tools python3-dbusmock
  clang libclang-rt-14-dev
  socat
  tzdata
  fonts-noto-cjk fonts-noto-core
  xvfb xauth imagemagick xdotool openbox
  heaptrack
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
