#!/usr/bin/env bash
# First picture of a camera file and a HEIF file: the still-image document built for a
# 1280x800 window (from the camera's preview or the file's thumbnail when it covers the window)
# against the same document built whole, which is how both formats were shown before. Each
# round builds both in turn; every round and the medians are printed. No peer: none of the
# viewers we measure against shows these formats from their previews.
# Files: a 24 MP HEIF (heif-enc, quality 80) with a thumbnail of 1600 pixels, and a 24 MP DNG
# with an uncompressed 1500x1000 preview (bench_formats make-dng).
# Usage: BENCH_BIN=<bench build dir> bench/firstpicture.sh   (ROUNDS, default 5)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_loading and bench_formats}"
rounds="${ROUNDS:-5}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/common.sh"

"$bin/bench_formats" make-png "$work/24mp.png" 6000 4000
heif-enc -q 80 -t 1600 "$work/24mp.png" -o "$work/24mp.heic" >/dev/null
"$bin/bench_formats" make-dng "$work/24mp.dng" 6000 4000

for file in 24mp.heic 24mp.dng; do
  : >"$work/shown" && : >"$work/whole"
  for ((round = 1; round <= rounds; round++)); do
    read -r shown whole reduced < <("$bin/bench_loading" first "$work/$file" 1280 800)
    echo "$shown" >>"$work/shown"
    echo "$whole" >>"$work/whole"
    printf '%-10s round %d: first picture %.4f s (reduced: %s), whole %.4f s\n' \
      "$file" "$round" "$shown" "$reduced" "$whole"
  done
  shown=$(median <"$work/shown")
  whole=$(median <"$work/whole")
  printf '%-10s median: first picture %.4f s, whole %.4f s, ratio %s\n' \
    "$file" "$shown" "$whole" "$(ratio "$shown" "$whole")"
done
