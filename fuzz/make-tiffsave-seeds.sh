#!/usr/bin/env bash
# Makes the seed files of the TIFF save's fuzzing target in FOLDER: small TIFFs of every layout a
# save meets (pages in LZW, Deflate, JPEG, PackBits and Group 3 and 4, 1-bit with its bits
# reversed, CMYK, 16-bit, palettes of 4 and 8 bits, planes apart, tiles, alpha, big-endian,
# BigTIFF, stored sideways, a reduced copy after the first page), and three made by hand from
# the first: its directories in a loop, one past the file's end, and a count of 2^31 entries.
# Then the directories a page points at: EXIF, GPS and interoperability fields written by
# exiftool, and made entry by entry, an EXIF directory of every type of entry (image fields
# among them), a GPS pointer at the page's own directory, a thumbnail before the page, a
# sub-image, a private directory and JPEG previews. Made by ImageMagick, libtiff's tools and
# exiftool.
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

# EXIF, GPS and interoperability fields as a camera's tools write them.
cp "$out/lzw-3.tif" "$out/exif.tif"
exiftool -q -overwrite_original -ExposureTime=1/250 -FNumber=5.6 -ExposureCompensation=-1/3 \
         -UserComment="A comment" -GPSLatitude=48.8583 -GPSLatitudeRef=N -GPSAltitude=35.5 \
         -InteropIndex=R98 -XMP-dc:Title=Harbour -XMP-tiff:ImageWidth=23 "$out/exif.tif"
convert "$work/a.png" -compress None "$out/gps-at-page.tif"
tiffset -s 34853 "$(python3 -c 'import struct,sys; print(struct.unpack_from("<I", open(sys.argv[1], "rb").read(), 4)[0])' "$out/gps-at-page.tif")" "$out/gps-at-page.tif"

# Made entry by entry, little-endian, each page of 8-bit RGB in one strip.
python3 - "$work/a.png" "$out" <<'PY'
import struct, sys, subprocess
out = sys.argv[2]
rgb = subprocess.run(['convert', sys.argv[1], '-resize', '12x9!', 'rgb:-'], capture_output=True, check=True).stdout
def e(tag, typ, count, value):
    return [tag, typ, count, value, None, None]
def shorts(tag, *v): return e(tag, 3, len(v), b''.join(struct.pack('<H', x) for x in v))
def longs(tag, *v): return e(tag, 4, len(v), b''.join(struct.pack('<I', x) for x in v))
def ascii(tag, t): return e(tag, 2, len(t) + 1, t + b'\0')
def pointer(tag, d, typ=4): x = e(tag, typ, 1, b'\0' * 4); x[4] = d; return x
def blob(tag, b): x = e(tag, 4, 1, b'\0' * 4); x[5] = b; return x
def build(name, blobs, dirs, chain):
    data = bytearray(b'II*\0\0\0\0\0')
    blob_at = []
    for b in blobs:
        data += b'\0' * (len(data) % 2); blob_at.append(len(data)); data += b
    dir_at, patches, nexts = [], [], []
    for entries in dirs:
        entries = sorted(entries, key=lambda x: x[0])
        data += b'\0' * (len(data) % 2); start = len(data); dir_at.append(start)
        data += struct.pack('<H', len(entries)) + b'\0' * (12 * len(entries) + 4)
        nexts.append(start + 2 + 12 * len(entries))
        for i, (tag, typ, count, value, d, b) in enumerate(entries):
            at = start + 2 + 12 * i
            struct.pack_into('<HHI', data, at, tag, typ, count)
            if b is not None: value = struct.pack('<I', blob_at[b])
            if d is not None: patches.append((at + 8, d))
            if len(value) <= 4:
                data[at + 8:at + 8 + len(value)] = value
            else:
                data += b'\0' * (len(data) % 2); struct.pack_into('<I', data, at + 8, len(data)); data += value
    for at, d in patches: struct.pack_into('<I', data, at, dir_at[d])
    for a, b in zip(chain, chain[1:]): struct.pack_into('<I', data, nexts[a], dir_at[b])
    struct.pack_into('<I', data, 4, dir_at[chain[0]])
    open(out + '/' + name, 'wb').write(bytes(data))
def page(blobs, reduced=False, more=()):
    blobs.append(rgb)
    return [longs(254, 1 if reduced else 0), longs(256, 12), longs(257, 9), shorts(258, 8, 8, 8), shorts(259, 1),
            shorts(262, 2), blob(273, len(blobs) - 1), shorts(277, 3), longs(278, 9), longs(279, len(rgb)),
            shorts(284, 1)] + list(more)
jpeg = subprocess.run(['convert', sys.argv[1], '-resize', '8x8!', 'jpg:-'], capture_output=True, check=True).stdout

# An EXIF directory of every type of entry, an interoperability directory of image fields.
blobs = []
dirs = [[ascii(1, b'R98'), shorts(277, 3), shorts(258, 8, 8, 8)],
        [shorts(277, 3), shorts(320, *([7] * 48)), e(33434, 5, 1, struct.pack('<II', 1, 250)),
         e(37380, 10, 1, struct.pack('<iI', -1, 3)), e(37500, 7, 5, b'maker'), e(41000, 6, 3, b'\xff\x01\x80'),
         e(41001, 8, 2, struct.pack('<hh', -2, 7)), e(41002, 9, 1, struct.pack('<i', -5)),
         e(41003, 11, 1, struct.pack('<f', 1.5)), e(41004, 12, 1, struct.pack('<d', 2.0)), e(41005, 99, 2, b'ab'),
         longs(40962, 12), longs(40963, 9), pointer(40965, 0)]]
dirs.append(page(blobs, more=[pointer(34665, 1)]))
build('exif-every-type.tif', blobs, dirs, [2])

# A thumbnail before the page, then a page with a sub-image, a private directory and a preview.
blobs = [jpeg]
dirs = [page(blobs, True), [shorts(1, 5), e(2, 5, 1, struct.pack('<II', 1, 3))]]
dirs.append(page(blobs, True))
dirs.append(page(blobs, more=[pointer(50001, 1, 13), blob(513, 0), longs(514, len(jpeg))]))
dirs.append(page(blobs, more=[pointer(330, 2, 13), blob(513, 0), longs(514, len(jpeg))]))
build('thumbnail-first.tif', blobs, dirs, [0, 3, 4])
PY
