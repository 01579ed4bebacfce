#!/usr/bin/env bash
# Makes the seed files of the TIFF save's fuzzing target in FOLDER: small TIFFs of every layout a
# save meets (pages in LZW, Deflate, JPEG, PackBits and Group 3 and 4, 1-bit with its bits
# reversed, CMYK, 16-bit, palettes of 4 and 8 bits, planes apart, tiles, alpha, big-endian,
# BigTIFF, stored sideways, a reduced copy after the first page), and three made by hand from
# the first: its directories in a loop, one past the file's end, and a count of 2^31 entries.
# Made by ImageMagick and libtiff's tools.
# Usage: fuzz/make-tiffsave-seeds.sh FOLDER
set -euo pipefail
out="${1:?usage: fuzz/make-tiffsave-seeds.sh FOLDER}"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -seed 5 -size 23x17 plasma:green-yellow -depth 8 "$work/a.png"
convert -seed 6 -size 19x21 plasma:red-blue -depth 8 "$work/b.png"
convert -seed 7 -size 17x13 plasma:white-black -depth 8 "$work/c.png"
pages=("$work/a.png" "$work/b.png" "$work/c.png")

convert "${pages[@]}" -compress LZW "$out/lzw-3.tif"
convert "${pages[@]:0:2}" -compress Zip "$out/zip-2.tif"
convert "${pages[@]:0:2}" -compress JPEG -quality 70 "$out/jpeg-2.tif"
convert "${pages[@]}" -monochrome -compress Group4 "$out/g4-3.tif"
tiffcp -c g3:2d -f lsb2msb "$out/g4-3.tif" "$out/g3-lsb.tif"
convert "$work/a.png" -colorspace CMYK -compress LZW "$out/cmyk.tif"
convert "$work/a.png" -depth 16 -compress Zip "$out/rgb16.tif"
convert "$work/a.png" -colors 16 -type Palette -compress LZW "$out/palette4.tif"
convert "$work/a.png" -colors 200 -type Palette "$out/palette8.tif"
convert "$work/a.png" -alpha set -channel A -evaluate set 60% +channel -compress LZW "$out/alpha.tif"
convert "${pages[@]:0:2}" -compress None "$work/plain.tif"
tiffcp -p separate -c lzw:2 "$work/plain.tif" "$out/planar.tif"
tiffcp -t -w 16 -l 16 -c zip "$work/plain.tif" "$out/tiled.tif"
tiffcp -B -c packbits "$work/plain.tif" "$out/big-endian.tif"
tiffcp -8 -c lzw "$work/plain.tif" "$out/bigtiff.tif"
convert "$work/a.png" -compress LZW "$out/sideways.tif"
tiffset -s 274 6 "$out/sideways.tif"
# A page and its reduced copy, then a page of its own.
convert "$work/a.png" "$work/c.png" "$work/b.png" -compress LZW "$out/reduced.tif"
tiffset -d 1 -s 254 1 "$out/reduced.tif"

# The hand-made ones, from the first file's chain of little-endian directories.
python3 - "$out/lzw-3.tif" "$out" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
offsets = []
at = struct.unpack_from('<I', data, 4)[0]
while at and at not in offsets:
    offsets.append(at)
    count = struct.unpack_from('<H', data, at)[0]
    at = struct.unpack_from('<I', data, at + 2 + 12 * count)[0]
last = offsets[-1]
last_next = last + 2 + 12 * struct.unpack_from('<H', data, last)[0]
def write(name, changed):
    open(sys.argv[2] + '/' + name, 'wb').write(bytes(changed))
loop = bytearray(data); struct.pack_into('<I', loop, last_next, offsets[0]); write('loop.tif', loop)
past = bytearray(data); struct.pack_into('<I', past, last_next, len(data) + 4096); write('past-end.tif', past)
huge = bytearray(data); struct.pack_into('<I', huge, offsets[1] + 2 + 4, 0x80000000); write('count-2-31.tif', huge)
PY
