#!/usr/bin/env bash
# Formats: decoding through the compiled-in readers against each format's own decoder, in one
# run, side by side. Targets (ours / peer): HEIC 12 MP vs heif-convert <= 1.2; AVIF 12 MP vs
# avifdec <= 1.2; DNG full development vs dcraw_emu <= 1.2 (the embedded-preview path reported
# beside it); PSD 24 MP 8-bit RGB RLE vs ImageMagick (one thread) <= 1.0; APNG 100 frames of
# 800x600 vs apngdis <= 1.5. The peers write the cheapest output they offer (y4m, PPM to
# /dev/null, frame PNGs for apngdis, which has no other).
# Each figure is the median of REPS runs (default 9; APNG_REPS for APNG, default 3, since
# apngdis takes most of a minute a run), ours and the peer's measured in turn in one run of the
# benchmark, with the interquartile range beside it; the ratio is of the medians.
# Usage: BENCH_BIN=<bench build dir> bench/formats.sh
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_formats}"
reps="${REPS:-9}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compare() { # name target repetitions format file peer-command...
  local name=$1 target=$2 repetitions=$3 format=$4 file=$5
  shift 5
  local figures
  figures=$("$bin/bench_formats" compare "$format" "$file" "$repetitions" "$@")
  awk -v name="$name" -v target="$target" -v f="$figures" 'BEGIN {
    split(f, v, " ")
    ratio = v[1] / v[4]
    printf "%-24s ours %8.4f s (IQR %.4f-%.4f)   peer %8.4f s (IQR %.4f-%.4f)   ",
           name, v[1], v[2], v[3], v[4], v[5], v[6]
    printf "ratio %.3f (target <= %s)%s\n", ratio, target, ratio <= target ? "" : "  OVER"
  }'
}

"$bin/bench_formats" make-png "$work/12mp.png" 4000 3000
"$bin/bench_formats" make-png "$work/24mp.png" 6000 4000

heif-enc -q 80 "$work/12mp.png" -o "$work/12mp.heic" >/dev/null
compare "HEIC 12 MP" 1.2 "$reps" heic "$work/12mp.heic" \
  heif-convert "$work/12mp.heic" "$work/out.y4m"

avifenc -s 8 "$work/12mp.png" "$work/12mp.avif" >/dev/null
compare "AVIF 12 MP" 1.2 "$reps" avif "$work/12mp.avif" \
  avifdec "$work/12mp.avif" "$work/out.y4m"

"$bin/bench_formats" make-dng "$work/12mp.dng" 4000 3000
# The same development settings as ours: camera white balance, four-colour interpolation,
# green matching, sRGB.
compare "DNG 12 MP development" 1.2 "$reps" dng "$work/12mp.dng" \
  dcraw_emu -w -f -G -o 1 -Z - "$work/12mp.dng"
preview=$("$bin/bench_formats" preview dng "$work/12mp.dng" "$reps")
printf '%-24s ours %8.4f s (mean of %s)\n' "DNG embedded preview" "$preview" "$reps"

convert "$work/24mp.png" -compress RLE "$work/24mp.psd"
MAGICK_THREAD_LIMIT=1 compare "PSD 24 MP RGB RLE" 1.0 "$reps" psd "$work/24mp.psd" \
  convert "$work/24mp.psd" ppm:/dev/null

"$bin/bench_formats" make-apng "$work/anim.png" 800 600 100
mkdir -p "$work/frames"
cp "$work/anim.png" "$work/frames/anim.png"
compare "APNG 100 x 800x600" 1.5 "${APNG_REPS:-3}" apng "$work/frames/anim.png" \
  apngdis "$work/frames/anim.png"
