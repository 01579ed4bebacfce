#!/usr/bin/env bash
# Makes the seed files of the parallel JPEG decoder's fuzzing target in FOLDER: small noisy
# baseline JPEGs with each chroma sampling, grey, odd sizes, restart intervals and optimised
# Huffman tables, and large ones (128 to 256 KB of coded data) whose data is unstuffed in parts
# on several threads; made by ImageMagick and jpegtran.
# Usage: fuzz/make-jpeg-seeds.sh FOLDER
set -euo pipefail
out="${1:?usage: fuzz/make-jpeg-seeds.sh FOLDER}"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A noisy picture of the size given, so that blocks carry many coefficients.
picture() {
  convert -seed 7 -size "$1" plasma:red-blue -attenuate 0.6 +noise Gaussian "$work/$1.png"
  echo "$work/$1.png"
}

# name size quality convert-options...
jpeg() {
  local name=$1 size=$2 quality=$3
  shift 3
  convert "$(picture "$size")" -strip -quality "$quality" "$@" "$out/$name.jpg"
}
jpeg 444 32x24 90 -sampling-factor 1x1
jpeg 420 32x32 85 -sampling-factor 2x2
jpeg 422 40x16 85 -sampling-factor 2x1
jpeg 440 16x40 85 -sampling-factor 1x2
jpeg grey 24x24 80 -colorspace Gray
jpeg 1x1 1x1 90 -sampling-factor 2x2
jpeg 17x9 17x9 75 -sampling-factor 2x1
jpeg 33x17-444 33x17 95 -sampling-factor 1x1
jpeg 9x31-grey 9x31 60 -colorspace Gray
jpeg low-quality 48x32 20 -sampling-factor 2x2
# With a JFIF marker and everything else ImageMagick writes.
convert "$(picture 24x16)" -quality 90 "$out/jfif.jpg"

# Restart intervals, including one per MCU and one that does not divide the rows.
jpegtran -restart 1 -outfile "$out/restart-rows.jpg" "$out/420.jpg"
jpegtran -restart 1B -outfile "$out/restart-every-mcu.jpg" "$out/444.jpg"
jpegtran -restart 3B -outfile "$out/restart-3.jpg" "$out/17x9.jpg"
jpegtran -restart 2B -outfile "$out/restart-grey.jpg" "$out/grey.jpg"
# Huffman tables fitted to the data: unusual code lengths.
jpegtran -optimize -outfile "$out/optimised.jpg" "$out/422.jpg"
jpegtran -optimize -restart 1 -outfile "$out/optimised-restart.jpg" "$out/9x31-grey.jpg"

# Large files: their coded data (past 128 KB) is unstuffed in parts, one a thread, and holds
# many stuffed bytes. Pictures of heavy noise keep the pixel count, and so each decode, small.
noisy() {
  convert -seed 11 -size "$1" plasma:red-blue -attenuate 1.5 +noise Gaussian "$work/noisy-$1.png"
  echo "$work/noisy-$1.png"
}
large() {
  local name=$1 size=$2
  shift 2
  convert "$(noisy "$size")" -strip -quality 100 "$@" "$out/$name.jpg"
}
large large-444 384x256 -sampling-factor 1x1
large large-420 448x320 -sampling-factor 2x2
large large-422 384x256 -sampling-factor 2x1
large large-grey 512x352 -colorspace Gray
jpegtran -restart 1 -outfile "$out/large-422-restart-rows.jpg" "$out/large-422.jpg"
jpegtran -restart 1B -outfile "$out/large-grey-restart-every-mcu.jpg" "$out/large-grey.jpg"
jpegtran -optimize -restart 5B -outfile "$out/large-444-optimised-restart.jpg" "$out/large-444.jpg"
rm "$out/large-422.jpg" "$out/large-grey.jpg"
# A seed past the fuzzer's input limit is cut short, one under the parallel unstuffing's
# threshold misses it: ImageMagick's noise may change with its version, so the sizes are checked.
for file in "$out"/large-*.jpg; do
  bytes=$(stat -c %s "$file")
  if [ "$bytes" -le $((128 * 1024 + 1024)) ] || [ "$bytes" -ge $((256 * 1024)) ]; then
    echo "error: $file has $bytes bytes, not between 129 and 256 KB" >&2
    exit 1
  fi
done

# Sixteen-bit quantisation tables (and an extended sequential frame), as an encoder writes them
# when no baseline is forced.
convert "$(picture 32x32)" "$work/32x32.ppm"
cjpeg -quality 1 -outfile "$out/quant16.jpg" "$work/32x32.ppm"

