#!/usr/bin/env bash
# Damaged JPEGs, judged by the program beside djpeg. Five small files made by cjpeg (4:2:0,
# 4:4:4, progressive, restart markers after every row of blocks, grey) each get COUNT (default
# 600) one-byte changes of their entropy-coded data, the same on every run: the program's verdict
# on each (the still-picture reader, whole) against djpeg's warnings, both warned, both silent,
# only djpeg, only ours, with the reasons where they differ. Then the files of every encoder at
# hand (cjpeg, jpegtran, ImageMagick, Pillow, ffmpeg, GIMP where installed, files edited by
# exiftool and exiv2): the program must call none of them damaged. Then photo-like files of
# 1024x768 and 1536x1152 (4:2:0, 4:2:2 and 4:4:4 at quality 95, grey, progressive, restart
# markers, optimised and arithmetic coding, from cjpeg, Pillow and ImageMagick) whose picture data
# ends in zeros (its last bytes set to zero, or cut and filled with zeros to its length with the
# end marker kept, as a preallocating download leaves a file): both, only djpeg, only ours or
# neither warned, and the files called whole though djpeg's picture of them lost 8 blocks or more
# (goal 0); and the same files padded with 1 byte to 1 MiB of zeros before their end marker, which
# must all be whole. Either way the threaded decoder must decode, and the lossless turn write, no
# file the program does not call whole.
# Usage: BENCH_BIN=<build dir's bin> bench/jpegdamage.sh
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_jpegdamage}"
count="${COUNT:-600}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# The verdicts are counted below; the readers' own words on each file are not wanted.
export QT_LOGGING_RULES='qt.gui.imageio.jpeg=false;lumeno.model=false'

# Photo-like pictures: smooth shading with detail, at even and odd sizes.
mkdir -p "$work/five" "$work/corpus" "$work/mutants" "$work/tails" "$work/tailsources"
convert -seed 7 -size 160x120 plasma:fractal -attenuate 0.3 +noise Gaussian "$work/small.ppm"
convert -seed 11 -size 333x251 plasma:fractal "$work/odd.ppm"
convert -seed 13 -size 640x480 plasma:fractal -attenuate 0.2 +noise Gaussian "$work/photo.ppm"

cjpeg -quality 85 -sample 2x2 -outfile "$work/five/420.jpg" "$work/small.ppm"
cjpeg -quality 85 -sample 1x1 -outfile "$work/five/444.jpg" "$work/small.ppm"
cjpeg -quality 85 -progressive -outfile "$work/five/progressive.jpg" "$work/small.ppm"
cjpeg -quality 85 -restart 1 -outfile "$work/five/restart.jpg" "$work/small.ppm"
cjpeg -quality 85 -grayscale -outfile "$work/five/grey.jpg" "$work/small.ppm"

c="$work/corpus"
for source in small odd photo; do
  in="$work/$source.ppm"
  for q in 30 75 95; do
    cjpeg -quality "$q" -outfile "$c/cjpeg-$source-q$q.jpg" "$in"
  done
  cjpeg -optimize -outfile "$c/cjpeg-$source-optimize.jpg" "$in"
  cjpeg -progressive -outfile "$c/cjpeg-$source-progressive.jpg" "$in"
  cjpeg -restart 2 -outfile "$c/cjpeg-$source-restart.jpg" "$in"
  cjpeg -restart 3B -outfile "$c/cjpeg-$source-restart-blocks.jpg" "$in"
  cjpeg -sample 1x1 -outfile "$c/cjpeg-$source-444.jpg" "$in"
  cjpeg -sample 2x1 -outfile "$c/cjpeg-$source-422.jpg" "$in"
  cjpeg -grayscale -outfile "$c/cjpeg-$source-grey.jpg" "$in"
  cjpeg -arithmetic -outfile "$c/cjpeg-$source-arithmetic.jpg" "$in"
  cjpeg -dct float -smooth 20 -outfile "$c/cjpeg-$source-float.jpg" "$in"
  jpegtran -rotate 90 -outfile "$c/jpegtran-$source-rotate.jpg" "$c/cjpeg-$source-q75.jpg"
  jpegtran -progressive -outfile "$c/jpegtran-$source-progressive.jpg" "$c/cjpeg-$source-q75.jpg"
  jpegtran -restart 1 -optimize -outfile "$c/jpegtran-$source-restart.jpg" "$c/cjpeg-$source-q75.jpg"
  convert "$in" -quality 85 "$c/magick-$source.jpg"
  convert "$in" -quality 92 -interlace Plane "$c/magick-$source-progressive.jpg"
  convert "$in" -quality 90 -sampling-factor 4:4:4 "$c/magick-$source-444.jpg"
  convert "$in" -colorspace Gray -quality 80 "$c/magick-$source-grey.jpg"
  convert "$in" -quality 70 -define jpeg:optimize-coding=false -define jpeg:restart-interval=4 \
    "$c/magick-$source-restart.jpg"
  ffmpeg -loglevel error -y -i "$in" -pix_fmt yuvj420p -q:v 3 -frames:v 1 "$c/ffmpeg-$source-420.jpg"
  ffmpeg -loglevel error -y -i "$in" -pix_fmt yuvj444p -q:v 2 -frames:v 1 "$c/ffmpeg-$source-444.jpg"
  ffmpeg -loglevel error -y -i "$in" -pix_fmt yuvj422p -huffman default -q:v 5 -frames:v 1 \
    "$c/ffmpeg-$source-422.jpg"
  ffmpeg -loglevel error -y -i "$in" -pix_fmt gray -q:v 4 -frames:v 1 "$c/ffmpeg-$source-grey.jpg" \
    2>/dev/null || true
done
# Pillow, where the system's Python has it.
if /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
  /usr/bin/python3 - "$work" <<'EOF'
import sys
from PIL import Image
work = sys.argv[1]
for source in ("small", "odd", "photo"):
    picture = Image.open(f"{work}/{source}.ppm")
    out = f"{work}/corpus/pillow-{source}"
    picture.save(f"{out}.jpg", quality=85)
    picture.save(f"{out}-progressive.jpg", quality=90, progressive=True, optimize=True)
    picture.save(f"{out}-444.jpg", quality=95, subsampling=0)
    picture.save(f"{out}-422.jpg", quality=60, subsampling=1)
    picture.convert("L").save(f"{out}-grey.jpg", quality=75)
EOF
fi
# GIMP's own encoder, where it is installed.
if command -v gimp-console >/dev/null 2>&1; then
  for source in small odd photo; do
    gimp-console -i -b "(let* ((image (car (gimp-file-load RUN-NONINTERACTIVE \"$work/$source.ppm\" \"$work/$source.ppm\")))
        (layer (car (gimp-image-get-active-layer image))))
      (file-jpeg-save RUN-NONINTERACTIVE image layer \"$c/gimp-$source.jpg\" \"$c/gimp-$source.jpg\" 0.85 0 1 1 \"\" 2 1 0 0)
      (file-jpeg-save RUN-NONINTERACTIVE image layer \"$c/gimp-$source-progressive.jpg\" \"$c/gimp-$source-progressive.jpg\" 0.9 0 1 1 \"\" 0 1 0 0))" \
      -b '(gimp-quit 0)' >/dev/null 2>&1 || true
  done
fi
# Edited by the metadata tools: segments added, grown, removed, in place and rewritten.
for file in "$c"/cjpeg-photo-q75.jpg "$c"/magick-odd.jpg "$c"/pillow-small.jpg "$c"/cjpeg-small-progressive.jpg; do
  [ -e "$file" ] || continue
  name=$(basename "$file" .jpg)
  cp "$file" "$c/exiftool-$name-artist.jpg"
  exiftool -q -overwrite_original -Artist='Someone' -Orientation#=6 -XMP:Title='A title' \
    -Comment='edited' "$c/exiftool-$name-artist.jpg"
  cp "$file" "$c/exiftool-$name-stripped.jpg"
  exiftool -q -overwrite_original -all= "$c/exiftool-$name-stripped.jpg"
  cp "$file" "$c/exiv2-$name.jpg"
  exiv2 -q -M'set Exif.Image.Artist Someone' -M'set Exif.Image.Orientation 8' "$c/exiv2-$name.jpg"
done

# Photo-like pictures the size of a camera's or a download's, for the zero tails.
t="$work/tailsources"
for size in 1024x768 1536x1152; do
  convert -seed 17 -size "$size" plasma:fractal -attenuate 0.2 +noise Gaussian "$work/tail-$size.ppm"
  in="$work/tail-$size.ppm"
  cjpeg -outfile "$t/cjpeg-$size-420.jpg" "$in"
  cjpeg -quality 95 -sample 2x1 -outfile "$t/cjpeg-$size-422-q95.jpg" "$in"
  cjpeg -quality 95 -sample 1x1 -outfile "$t/cjpeg-$size-444-q95.jpg" "$in"
  cjpeg -grayscale -outfile "$t/cjpeg-$size-grey.jpg" "$in"
  cjpeg -progressive -outfile "$t/cjpeg-$size-progressive.jpg" "$in"
  cjpeg -restart 1 -outfile "$t/cjpeg-$size-restart.jpg" "$in"
  cjpeg -optimize -outfile "$t/cjpeg-$size-optimize.jpg" "$in"
  cjpeg -optimize -grayscale -outfile "$t/cjpeg-$size-optimize-grey.jpg" "$in"
  cjpeg -arithmetic -outfile "$t/cjpeg-$size-arithmetic.jpg" "$in"
  convert "$in" -quality 85 "$t/magick-$size.jpg"
  convert "$in" -quality 92 -interlace Plane "$t/magick-$size-progressive.jpg"
  if /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
    /usr/bin/python3 -c 'import sys
from PIL import Image
p = Image.open(sys.argv[1])
p.save(sys.argv[2] + ".jpg", quality=85)
p.save(sys.argv[2] + "-444-q95.jpg", quality=95, subsampling=0)' "$in" "$t/pillow-$size"
  fi
done

"$bin/bench_jpegdamage" mutants "$work/mutants" "$count" "$work"/five/{420,444,progressive,restart,grey}.jpg
status=0
"$bin/bench_jpegdamage" corpus "$c"/*.jpg || status=1
"$bin/bench_jpegdamage" zerotails "$work/tails" "$t"/*.jpg || status=1
exit "$status"
