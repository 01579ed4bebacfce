#!/usr/bin/env bash
# Makes the seed files of the JPEG save's fuzzing target in FOLDER: small noisy JPEGs of every
# layout a save meets (each chroma sampling, odd ones, grey, RGB, progressive, restart
# intervals, arithmetic coding, 16-bit quantisation tables, CMYK and YCCK with and without an
# Adobe segment), of whole blocks and of odd sizes; made by ImageMagick, cjpeg and jpegtran.
# Usage: fuzz/make-jpegsave-seeds.sh FOLDER
set -euo pipefail
out="${1:?usage: fuzz/make-jpegsave-seeds.sh FOLDER}"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A noisy picture of the size given as a PPM file, so that blocks carry many coefficients.
picture() {
  convert -seed 5 -size "$1" plasma:green-yellow -attenuate 0.5 +noise Gaussian -depth 8 "$work/$1.ppm"
  echo "$work/$1.ppm"
}

# name size cjpeg-options...
cjpeg_seed() {
  local name=$1 size=$2
  shift 2
  cjpeg -quality 85 "$@" -outfile "$out/$name.jpg" "$(picture "$size")"
}
cjpeg_seed 420 32x32 -sample 2x2
cjpeg_seed 420-odd 21x13 -sample 2x2
cjpeg_seed 422 32x16 -sample 2x1
cjpeg_seed 422-odd 19x11 -sample 2x1
cjpeg_seed 440 16x32 -sample 1x2
cjpeg_seed 444-odd 13x9 -sample 1x1
cjpeg_seed 411 40x8 -sample 4x1
cjpeg_seed sampling-12-21-11 18x14 -sample 1x2,2x1,1x1
cjpeg_seed sampling-31-11-11 27x9 -sample 3x1,1x1,1x1
cjpeg_seed grey 24x16 -grayscale
cjpeg_seed grey-odd 11x7 -grayscale
cjpeg_seed grey-22 20x12 -grayscale -sample 2x2
cjpeg_seed rgb 16x16 -rgb
cjpeg_seed progressive 32x24 -sample 2x2 -progressive
cjpeg_seed progressive-odd 17x23 -sample 2x1 -progressive
cjpeg_seed arithmetic 24x24 -sample 2x2 -arithmetic
cjpeg_seed arithmetic-progressive 19x13 -arithmetic -progressive
# A scan for each component.
printf '0;\n1;\n2;\n' >"$work/scans.txt"
cjpeg_seed non-interleaved 16x16 -sample 2x2 -scans "$work/scans.txt"
# Sixteen-bit quantisation tables, as an encoder writes them when no baseline is forced.
cjpeg_seed quant16 16x16 -quality 1
cjpeg_seed quant16-grey 9x9 -grayscale -quality 2

# Restart intervals, one per MCU and one that does not divide the rows.
jpegtran -restart 1B -outfile "$out/restart-every-mcu.jpg" "$out/420-odd.jpg"
jpegtran -restart 3B -outfile "$out/restart-3.jpg" "$out/422.jpg"
jpegtran -restart 1 -outfile "$out/restart-rows-grey.jpg" "$out/grey.jpg"
# Huffman tables fitted to the data.
jpegtran -optimize -outfile "$out/optimised.jpg" "$out/444-odd.jpg"

# Four components: ImageMagick writes CMYK as YCCK, with an Adobe segment. The same file marked
# CMYK in that segment, and without it, is read as CMYK.
convert "$(picture 24x16)" -colorspace CMYK -sampling-factor 1x1 -quality 85 "$out/ycck.jpg"
convert "$(picture 13x11)" -colorspace CMYK -sampling-factor 2x2 -quality 85 "$out/ycck-420-odd.jpg"
convert "$(picture 16x16)" -colorspace CMYK -quality 85 -interlace JPEG "$out/ycck-progressive.jpg"
perl -0777 -pe 's/(Adobe.{6})\x02/$1\x00/s' "$out/ycck.jpg" >"$out/cmyk.jpg"
perl -0777 -pe 's/\xff\xee\x00\x0eAdobe.{7}//s' "$out/ycck.jpg" >"$out/cmyk-without-adobe.jpg"
for name in cmyk cmyk-without-adobe; do
  if cmp -s "$out/ycck.jpg" "$out/$name.jpg"; then
    echo "error: $name.jpg is not marked as it should be" >&2
    exit 1
  fi
done
