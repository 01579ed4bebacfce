#!/usr/bin/env bash
# Formats: decoding through the compiled-in readers against each format's own decoder, in one
# run, side by side. Targets (ours / peer): HEIC 12 MP vs heif-convert <= 1.2; AVIF 12 MP vs
# avifdec <= 1.2; DNG full development vs dcraw_emu <= 1.2 (the embedded-preview path reported
# beside it); PSD 24 MP 8-bit RGB RLE vs ImageMagick (one thread) <= 1.0; APNG 100 frames of
# 800x600 vs apngdis <= 1.5. The peers write the cheapest output they offer (y4m, PPM to
# /dev/null, frame PNGs for apngdis, which has no other).
# Usage: BENCH_BIN=<bench build dir> bench/formats.sh   (RUNS sets the number of runs, default 3)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_formats}"
runs="${RUNS:-3}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

peer_seconds() { # command... : average wall time over $runs runs, after one warm-up run
  "$@" >/dev/null 2>&1
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1; done
  end=$(date +%s%N)
  awk -v ns="$((end - start))" -v n="$runs" 'BEGIN { printf "%.6f", ns / 1e9 / n }'
}

report() { # name ours peer target
  local ratio
  ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.3f", a / b }')
  printf '%-28s ours %9.4f s   peer %9.4f s   ratio %s (target <= %s)\n' "$1" "$2" "$3" "$ratio" "$4"
}

"$bin/bench_formats" make-png "$work/12mp.png" 4000 3000
"$bin/bench_formats" make-png "$work/24mp.png" 6000 4000

heif-enc -q 80 "$work/12mp.png" -o "$work/12mp.heic" >/dev/null
ours=$("$bin/bench_formats" run heic "$work/12mp.heic" "$runs")
peer=$(peer_seconds heif-convert "$work/12mp.heic" "$work/out.y4m")
report "HEIC 12 MP" "$ours" "$peer" 1.2

avifenc -s 8 "$work/12mp.png" "$work/12mp.avif" >/dev/null
ours=$("$bin/bench_formats" run avif "$work/12mp.avif" "$runs")
peer=$(peer_seconds avifdec "$work/12mp.avif" "$work/out.y4m")
report "AVIF 12 MP" "$ours" "$peer" 1.2

"$bin/bench_formats" make-dng "$work/12mp.dng" 4000 3000
ours=$("$bin/bench_formats" run dng "$work/12mp.dng" "$runs")
preview=$("$bin/bench_formats" preview dng "$work/12mp.dng" "$runs")
# The same development settings as ours: camera white balance, four-colour interpolation,
# green matching, sRGB.
peer=$(peer_seconds dcraw_emu -w -f -G -o 1 -Z - "$work/12mp.dng")
report "DNG 12 MP development" "$ours" "$peer" 1.2
printf '%-28s ours %9.4f s   (%s of the development)\n' "DNG embedded preview" "$preview" \
  "$(awk -v a="$preview" -v b="$ours" 'BEGIN { printf "%.3f", a / b }')"

convert "$work/24mp.png" -compress RLE "$work/24mp.psd"
ours=$("$bin/bench_formats" run psd "$work/24mp.psd" "$runs")
peer=$(export MAGICK_THREAD_LIMIT=1; peer_seconds convert "$work/24mp.psd" ppm:/dev/null)
report "PSD 24 MP RGB RLE" "$ours" "$peer" 1.0

"$bin/bench_formats" make-apng "$work/anim.png" 800 600 100
ours=$("$bin/bench_formats" run apng "$work/anim.png" "$runs")
mkdir -p "$work/frames"
cp "$work/anim.png" "$work/frames/anim.png"
peer=$(peer_seconds apngdis "$work/frames/anim.png")
report "APNG 100 x 800x600" "$ours" "$peer" 1.5
