#!/usr/bin/env bash
# Loading: building the still-image document of a 24-megapixel baseline JPEG, against
# djpeg decoding the same file to /dev/null. Target: ratio <= 1.3.
# Usage: BENCH_BIN=<bench build dir> bench/loading.sh   (RUNS sets the number of runs, default 10)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_loading}"
runs="${RUNS:-10}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jpeg="$work/photo.jpg"

"$bin/bench_loading" make "$jpeg"
echo "file: 6000x4000 baseline JPEG, quality 90, $(stat -c %s "$jpeg") bytes; $runs runs each"

ours=$("$bin/bench_loading" run "$jpeg" "$runs")

djpeg -outfile /dev/null "$jpeg" # warm-up: file in the page cache, program loaded
start=$(date +%s%N)
for ((i = 0; i < runs; i++)); do
  djpeg -outfile /dev/null "$jpeg"
done
end=$(date +%s%N)
peer=$(awk -v ns="$((end - start))" -v n="$runs" 'BEGIN { printf "%.6f", ns / 1e9 / n }')

ratio=$(awk -v a="$ours" -v b="$peer" 'BEGIN { printf "%.3f", a / b }')
echo "ours (document build): ${ours} s per image"
echo "peer (djpeg):          ${peer} s per image"
echo "ratio: ${ratio} (target <= 1.3)"
