#!/usr/bin/env bash
# Installs the Debian 12 packages of the groups asked for:
#   build   what building and running the viewer needs (the default)
#   test    what the test suite needs on top: fixture tools, an X server, the fuzzers' compiler
#           and the load generator of scripts/test-under-load.sh
#   bench   what the benchmarks need on top: the peer tools they are measured against
# Usage: scripts/install-deps.sh [build] [test] [bench]
# Idempotent: one dpkg-query looks at every package, and apt-get runs only when one is missing.
# Works as root or through sudo.
set -euo pipefail

build_packages=(
  build-essential git cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-pdf-dev qt6-svg-dev qt6-5compat-dev libqt6opengl6-dev qt6-multimedia-dev qt6-qpa-plugins
  qt6-image-formats-plugins qt6-translations-l10n
  libgl-dev libgl1-mesa-dri libvulkan-dev
  libmpv-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  libexiv2-dev libjpeg62-turbo-dev libtiff-dev libheif-dev libraw-dev libpng-dev libavif-dev zlib1g-dev libyuv-dev
  fonts-dejavu-core
  # the X11 client library the platform layer asks whether a compositor runs
  libxcb1-dev
)
test_packages=(
  xvfb xauth ffmpeg imagemagick ghostscript libheif-examples libavif-bin apngasm apngdis
  qpdf poppler-utils libraw-bin exiv2 libjpeg-turbo-progs xdotool xclip openbox dbus-daemon libx11-dev libxtst-dev clang libclang-rt-14-dev
  stress-ng
  # fonts for the interface languages in CJK and Arabic script (screenshots, text layout)
  fonts-wqy-microhei fonts-arabeyes
  openssl
  # reads the trash records back as another program does (GLib through Python)
  python3-gi
  # checks saved photographs as another program reads them (exiftool -validate)
  libimage-exiftool-perl
  # one more encoder whose JPEG files the damage tests read (tests/model/media/jpegoutofsteptest.cpp)
  python3-pil
  # read back what a save kept of TIFF pages, icons and WebP files
  libtiff-tools icoutils icnsutils webp
  # sets and reads the access lists of saved files and their folders (setfacl, getfacl)
  acl
)
bench_packages=(
  libjpeg-turbo-progs libvips-tools eog geeqie
  # GNU time: the peak memory of a peer tool
  time
  # a sound server with a null sink, so that the engine's playback benchmark has a sound device
  pulseaudio pulseaudio-utils
)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(build)
packages=()
for group in "${groups[@]}"; do
  case "$group" in
    build) packages+=("${build_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    bench) packages+=("${bench_packages[@]}") ;;
    *)
      echo "error: unknown group '$group' (build, test or bench)" >&2
      exit 2
      ;;
  esac
done

# One query for all: it lists the installed ones (a package dpkg has never heard of is missing).
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null \
              | awk '$2 == "install" && $3 == "ok" && $4 == "installed" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  if ! grep -qxF "$p" <<<"$installed"; then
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
