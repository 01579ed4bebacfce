#!/usr/bin/env bash
# The reduced first picture of a noisy 6000x4000 JPEG (ImageMagick, quality 90, 4:4:4, no
# restart markers; and the same file with a restart marker every MCU row): our decoder on all
# cores and on one, Qt's reader, and djpeg -scale at the same scale; medians of RUNS (default 9).
# Then the photo-like 6000x4000 JPEG of the loading benchmarks and copies of it with 1, 2 and 8
# zero bytes before its end marker (bytes libjpeg skips, as some cameras and encoders leave them),
# read reduced by the program's still-picture reader, the files taking turns: target, each copy
# within 1.1 x the clean file's time.
# Usage: BENCH_BIN=<bench build dir> bench/jpegbands.sh   (EIGHTHS: 1, 2 or 4, default 2)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_jpegbands}"
runs="${RUNS:-9}"
eighths="${EIGHTHS:-2}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/common.sh"

/usr/bin/convert -size 6000x4000 xc:#3050d0 -seed 3 -attenuate 1 +noise Gaussian -quality 90 \
  "$work/photo.jpg"
jpegtran -restart 1 -outfile "$work/restarts.jpg" "$work/photo.jpg"

for name in photo restarts; do
  jpeg="$work/$name.jpg"
  echo "== $name: $(stat -c %s "$jpeg") bytes, decoded at $eighths/8; $runs runs each"
  "$bin/bench_jpegbands" "$jpeg" "$eighths" "$runs" | tee "$work/ours.txt"
  djpeg -scale "$eighths/8" -outfile /dev/null "$jpeg" # warm-up
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    djpeg -scale "$eighths/8" -outfile /dev/null "$jpeg"
    end=$(date +%s%N)
    awk -v ns="$((end - start))" 'BEGIN { printf "%.4f\n", ns / 1e9 }'
  done | median > "$work/djpeg.txt"
  parallel=$(awk '$1 == "parallel" { print $2 }' "$work/ours.txt")
  qt=$(awk '$1 == "qt" { print $2 }' "$work/ours.txt")
  echo "djpeg $(cat "$work/djpeg.txt")"
  echo "ratio to Qt's reader: $(ratio "$parallel" "$qt"), to djpeg: $(ratio "$parallel" "$(cat "$work/djpeg.txt")")"
done

echo "== photo-like picture with bytes before its end marker, read at $eighths/8" \
  "by the still-picture reader; $runs runs each, in turns"
"$bin/bench_jpegbands" stray "$eighths" "$runs"
