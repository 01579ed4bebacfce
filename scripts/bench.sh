#!/usr/bin/env bash
# Builds the benchmarks (release build in build-bench/) and runs each against its peer tool.
# Usage: scripts/bench.sh [benchmark name ...]
# A name is a script of bench/ without its .sh (listing, loading, stepping, thumbnails, viewer,
# grid, video, ffplayer, formats, firstpicture, jpegfeed, startup, edits, compare, exifblocks,
# jpegdamage, soak); none runs them all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build test bench
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DLUMENO_BUILD_TESTS=OFF -DLUMENO_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build-bench" --target benchmarks
export QT_QPA_PLATFORM=offscreen
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for script in "$root"/bench/*.sh; do
    [ -e "$script" ] && names+=("$(basename "$script" .sh)")
  done
fi
for name in "${names[@]}"; do
  echo "== $name"
  BENCH_BIN="$root/build-bench/bin" "$root/bench/$name.sh"
done
