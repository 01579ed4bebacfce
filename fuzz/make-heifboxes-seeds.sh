#!/usr/bin/env bash
# Makes the seed files of the HEIF box reader's fuzzing target in FOLDER: small HEIC and AVIF
# files of every layout a save meets (one image, two, a thumbnail, transparency, 10 bits, EXIF
# and XMP, an AVIF sequence of three frames) and a motion photo's layout (a box after the
# picture). Made by ImageMagick, heif-enc, avifenc and exiv2.
# Usage: fuzz/make-heifboxes-seeds.sh FOLDER
set -euo pipefail
out="${1:?usage: fuzz/make-heifboxes-seeds.sh FOLDER}"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -seed 5 -size 23x17 plasma:green-yellow -depth 8 "$work/a.png"
convert -seed 6 -size 19x21 plasma:red-blue -depth 8 "$work/b.png"
convert -seed 7 -size 23x17 plasma:white-black -depth 8 "$work/c.png"
convert "$work/a.png" -alpha set -channel A -evaluate set 60% +channel "$work/alpha.png"
convert "$work/a.png" -quality 90 "$work/a.jpg"
exiv2 -M "set Exif.Image.Make Seed" -M "set Exif.Image.Orientation 6" -M "set Xmp.dc.title Seed" "$work/a.jpg"

quiet() { "$@" >/dev/null 2>&1; }
quiet heif-enc -q 50 "$work/a.png" -o "$out/one.heic"
quiet heif-enc -q 50 "$work/a.png" "$work/b.png" -o "$out/two.heic"
quiet heif-enc -q 50 -t 8 "$work/a.png" -o "$out/thumbnail.heic"
quiet heif-enc -q 50 "$work/alpha.png" -o "$out/alpha.heic"
quiet heif-enc -q 50 -b 10 "$work/a.png" "$work/b.png" -o "$out/deep.heic"
quiet heif-enc -q 50 "$work/a.jpg" -o "$out/metadata.heic"
quiet heif-enc -A -q 50 "$work/a.png" "$work/b.png" -o "$out/two.avif"
quiet avifenc -s 10 "$work/alpha.png" "$out/alpha.avif"
quiet avifenc -s 10 -d 10 "$work/a.png" "$out/deep.avif"
quiet avifenc -s 10 "$work/a.png" "$work/c.png" "$work/a.png" "$out/sequence.avif"
# A motion photo: a video box after the picture.
cp "$out/two.heic" "$out/motion.heic"
printf '\000\000\000\020mpvdmotion..' >>"$out/motion.heic"
