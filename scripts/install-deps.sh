#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, test and benchmark the viewer.
# Idempotent: apt-get runs only when a package is missing. Works as root or through sudo.
set -euo pipefail

packages=(
  # build
  build-essential git cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-pdf-dev qt6-svg-dev qt6-5compat-dev libqt6opengl6-dev qt6-qpa-plugins
  qt6-image-formats-plugins qt6-translations-l10n
  libgl-dev libgl1-mesa-dri libvulkan-dev
  libmpv-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  libexiv2-dev libheif-dev libraw-dev libpng-dev libavif-dev zlib1g-dev
  fonts-dejavu-core
  # tests
  xvfb xauth ffmpeg imagemagick ghostscript libheif-examples libavif-bin apngasm apngdis
  qpdf libraw-bin exiv2 xdotool xclip openbox dbus-daemon libx11-dev libxtst-dev clang libclang-rt-14-dev
  # benchmarks
  libjpeg-turbo-progs libvips-tools eog geeqie
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
  else
    echo "error: missing packages and not root; install sudo or run as root" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
