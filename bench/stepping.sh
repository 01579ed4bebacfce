#!/usr/bin/env bash
# Stepping: in a folder of 20 24-megapixel baseline JPEGs, with preloading, the time from the
# load request for the next file to imageReady once its preload has finished.
# Target: under 1 ms. No peer tool: prints our figures against the target.
# Usage: BENCH_BIN=<bench build dir> bench/stepping.sh
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_stepping and bench_loading}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"

# One photograph-like JPEG from the loading benchmark's generator, in 20 files.
"$bin/bench_loading" make "$work/photo.jpg"
for i in $(seq -w 1 20); do
  cp "$work/photo.jpg" "$work/folder/photo$i.jpg"
done
echo "folder: 20 files, 6000x4000 baseline JPEG, quality 90, $(stat -c %s "$work/photo.jpg") bytes each"
echo "steps: forward through the folder and back, each after the preload of its file finished"

out=$("$bin/bench_stepping" run "$work/folder")
summary=$(tail -n 1 <<<"$out")
median=$(awk '{ print $2 }' <<<"$summary")
max=$(awk '{ print $4 }' <<<"$summary")
steps=$(awk '{ print $6 }' <<<"$summary")
verdict=$(awk -v m="$median" -v x="$max" 'BEGIN { print (m < 1 && x < 1) ? "met" : "missed" }')
echo "ours: request -> imageReady median ${median} ms, max ${max} ms over ${steps} steps"
echo "target: under 1 ms (${verdict})"
