#!/usr/bin/env bash
# Builds the viewer (release build in build/) and starts it, optionally on a file or folder.
# Usage: scripts/run.sh [path]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The window needs a screen: without one Qt would only abort with a message about its plugins.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # The line to paste runs as it stands, from any folder; a path to open goes after its run.sh.
  given=""
  [ $# -eq 0 ] || given=$(printf ' %q' "$@")
  cat >&2 <<EOT
run.sh: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the viewer has no
screen to open its window on. On a machine without one, start it under a virtual X server with
this line (add a picture or folder after run.sh to open it):

  $(printf '%q' "$root/scripts/install-deps.sh") build test && xvfb-run -a $(printf '%q' "$root/scripts/run.sh")$given
EOT
  exit 1
fi
"$root/scripts/install-deps.sh" build
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DLUMENO_BUILD_TESTS=OFF -DLUMENO_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build" --target korvanelumeno
exec "$root/build/bin/korvanelumeno" "$@"
