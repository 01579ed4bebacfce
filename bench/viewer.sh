#!/usr/bin/env bash
# The image viewer, offscreen: a decoded 6000x4000 photo fitted in a 1920x1080 viewer (showImage
# to the end of the first paint), one scroll frame and one wheel-zoom frame at 1:1 (paint time),
# and a 200-frame animation played at its declared rate (wall time and CPU time).
# Usage: BENCH_BIN=<bench build dir> bench/viewer.sh   (RUNS sets the number of runs, default 15)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_viewer}"
runs="${RUNS:-15}"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/bench_viewer" make "$work/photo.jpg"
read -r open scroll zoom < <("$bin/bench_viewer" photo "$work/photo.jpg" "$runs")
echo "open 6000x4000 fitted in 1920x1080, to the first paint: median ${open} ms (target < 16 ms)"
echo "scroll frame at 1:1, paint:                          median ${scroll} ms (target < 4 ms)"
echo "wheel-zoom frame from 1:1, paint:                    median ${zoom} ms (target < 4 ms)"

# 200 frames of 40 ms (25 frames per second), 640x480.
ffmpeg -loglevel error -f lavfi -i "testsrc=s=640x480:r=25:d=8" -frames:v 200 "$work/anim.gif"
read -r declared wall cpu frames < <("$bin/bench_viewer" animation "$work/anim.gif")
awk -v d="$declared" -v w="$wall" -v c="$cpu" -v n="$frames" 'BEGIN {
  printf "animation: %d frames, declared %.3f s, played in %.3f s (%+.2f %%, target within 5 %%)\n", n, d, w, (w - d) / d * 100
  printf "animation CPU: %.3f s over %.3f s wall = %.2f cores (target <= 1)\n", c, w, c / w
}'
