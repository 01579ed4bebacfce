#!/usr/bin/env bash
# Builds the viewer (release build in build/) and starts it, optionally on a file or folder.
# Usage: scripts/run.sh [path]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DLUMENO_BUILD_TESTS=OFF -DLUMENO_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build" --target korvanelumeno
exec "$root/build/bin/korvanelumeno" "$@"
