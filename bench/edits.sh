#!/usr/bin/env bash
# Edits of a 24-megapixel picture, side by side with other tools in one run:
#   rotate key    the key press -> the turned 6000 x 4000 picture on screen (a picture whose left
#                 and right halves differ, probed where the colour changes when it turns), ours
#                 beside geeqie's rotate key on the same file, median of 5; target under 150 ms
#                 and below geeqie
#   rotate+save   a loaded 24 MP JPEG turned by 90 degrees and written over its file (losslessly,
#                 with its metadata), beside jpegtran -rotate 90 -copy all, exiftran -ai when
#                 installed, and ImageMagick limited to one thread (decode, turn, encode); target
#                 at or below jpegtran, and the file written within 1 % of the source's size
#   rotate-save-mpf
#                 the same, for the photo as a camera writes it with a 1920 x 1280 preview indexed
#                 by MPF after its picture (the preview turned too, the index brought up to date),
#                 beside jpegtran, which turns the photo and drops what follows it
#   rotate-save-tiff
#                 a 50-page A4 fax (Group 4, 1 bit, 300 dpi) with its first page turned by 90
#                 degrees and written over its file (every page kept, the first still Group 4),
#                 beside ImageMagick turning the first page and tiffcp putting it before the other
#                 49 as they stand; time and bytes written
#   rotate-save-deep
#                 a 16-bit RGB TIFF of 8000 x 6000 (Deflate) turned by 90 degrees and written over
#                 its file (in its own depth and compression), beside ImageMagick's
#                 convert -rotate 90 of the same file; time, the peak of the save's allocations
#                 against the page's decoded size (target at most 1.5 times), and the peak
#                 memory of the whole program (loading and the picture on screen included)
#                 beside convert's
#   resize        the loaded picture rescaled smoothly to half size, beside vips resize of the
#                 same picture held in vips' own format
#   big-trailer   a 2000 x 1500 photo with 200 MiB of a maker's data after its picture, turned
#                 and saved over its file, beside two copies of the file each flushed with fsync
#                 (what any safe save of it writes: the backup and the new file); target at most
#                 4 times the copies, and a peak of the save's allocations under that of the
#                 photo's own save (saved unedited under another name: its file read once and
#                 written) plus 50 MiB
#   rotate-save-heif
#                 a 48-megapixel HEIC (8000 x 6000) turned by 90 degrees and written over its file,
#                 beside ImageMagick turning it (convert -rotate 90, through libheif) and heif-enc
#                 encoding the turned picture from a PNG (the encode alone, at the same quality);
#                 time, and peak memory: of our save's allocations, and the peers' largest
#                 resident size
#   heif-images   a HEIF of 100 images of 2048 x 2048 with its primary turned and saved over it,
#                 beside the same save of a HEIF of the one image: the peak of the save's
#                 allocations, which should be near the one image's (the other 99 go over as
#                 coded), and the time
# Usage: BENCH_BIN=<bench build dir> bench/edits.sh [rotate-key|rotate-save|rotate-save-mpf|rotate-save-tiff|rotate-save-deep|resize|big-trailer|rotate-save-heif|heif-images ...]
#   (runs itself under xvfb-run; RUNS, default 5; no part named runs them all). The rotate key's
#   rounds alternate between the viewers, so that a change in the machine's load meets both;
#   BASE_BIN=<another bench build dir> adds that build of ours to each round, as "base", and
#   runs rotate+save with it too, beside jpegtran again. The HEIF parts run HEIF_RUNS times
#   (default 1) besides a first run that is not counted.
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding korvanelumeno and bench_edits}"
base_bin="${BASE_BIN:-}"
runs="${RUNS:-5}"
parts=("$@")
heif_runs="${HEIF_RUNS:-1}"
[ ${#parts[@]} -eq 0 ] && parts=(rotate-key rotate-save rotate-save-mpf rotate-save-tiff rotate-save-deep resize big-trailer rotate-save-heif heif-images)
for p in "${parts[@]}"; do
  case "$p" in rotate-key|rotate-save|rotate-save-mpf|rotate-save-tiff|rotate-save-deep|resize|big-trailer|rotate-save-heif|heif-images) ;;
    *) echo "edits.sh: no part named $p" >&2; exit 2 ;; esac
done
wanted() { local p; for p in "${parts[@]}"; do [ "$p" = "$1" ] && return 0; done; return 1; }
if [ -z "${LUMENO_BENCH_IN_XVFB:-}" ]; then
  LUMENO_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ttp_source=${TTP_SOURCE:-}
if [ -z "$ttp_source" ]; then
  ttp_source="$root/../shared/tools/time-to-pixel.c"
  common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
  if [ ! -e "$ttp_source" ] && [ -n "$common" ]; then
    ttp_source="$(dirname "$common")/../shared/tools/time-to-pixel.c"
  fi
fi
cc -O2 -o "$work/ttp" "$ttp_source" -lX11 -lXtst
source "$(dirname "$0")/common.sh"

# --- The rotate key, on screen ---------------------------------------------------------------
if wanted rotate-key; then
# Left half red, right half blue. Turned clockwise the left half becomes the top half: a probe
# right of the middle and above it turns from blue to red.
left=d02020; right=2020d0
QT_QPA_PLATFORM=offscreen "$bin/bench_edits" halves "$work/halves.jpg" "$left" "$right"
run_env() {
  local h; h=$(home "$1" "data/Korvane Lumeno")
  # The rotate command on "]", the key geeqie turns clockwise with.
  printf '[Controls]\nshortcuts=rotateRight=], exit=Ctrl+Q\n' > "$h/data/Korvane Lumeno/Korvane Lumeno.ini"
  echo "HOME=$h XDG_CONFIG_HOME=$h/config XDG_CACHE_HOME=$h/cache XDG_DATA_HOME=$h/data XDG_RUNTIME_DIR=$h/runtime NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb"
}
command_of() { case "$1" in ours) echo "$bin/korvanelumeno $2" ;; base) echo "$base_bin/korvanelumeno $2" ;; geeqie) echo "geeqie $2" ;; esac; }
# Ours opens at 100,100 (960 x 600), geeqie at the top left; each probe lies right of the
# picture's middle and in the upper half of the turned picture, away from our zoom indicator.
pixel_of() { case "$1" in ours|base) echo "620,260" ;; geeqie) echo "560,160" ;; esac; }
viewers=(ours geeqie)
[ -n "$base_bin" ] && viewers=(base ours geeqie)
declare -A samples
for ((i = 0; i < runs; i++)); do
  for v in "${viewers[@]}"; do
    e=$(run_env "$v-$i")
    ms=$(env $e "$work/ttp" --at "$(pixel_of "$v")" --rgb "$right" --key bracketright --next "$left" \
           --settle 1000 --timeout 30 -- $(command_of "$v" "$work/halves.jpg") 2>/dev/null \
         | awk '/^step1 [0-9.]+$/ { print $2 }' || true)
    [ -n "$ms" ] && samples[$v]+="$ms "
  done
done
declare -A turn
for v in "${viewers[@]}"; do
  turn[$v]=$(printf '%s\n' ${samples[$v]:-} | median)
  echo "rotate key, $v: $(printf '%s\n' ${samples[$v]:-} | sort -n | tr '\n' ' ')ms"
done
echo "rotate key -> turned 6000 x 4000 picture on screen, median ms: ours ${turn[ours]}, geeqie ${turn[geeqie]}"
[ -n "$base_bin" ] && echo "  base ${turn[base]} (ratio base/geeqie: $(ratio "${turn[base]}" "${turn[geeqie]}"))"
echo "ratio ours/geeqie: $(ratio "${turn[ours]}" "${turn[geeqie]}") (target: under 150 ms and below geeqie)"
fi

# --- Rotate and save -------------------------------------------------------------------------
timed() { # command... -> median seconds of $runs runs after one warm-up
  "$@" >/dev/null 2>&1
  for ((i = 0; i < runs; i++)); do
    s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N)
    awk -v ns="$((e - s))" 'BEGIN { printf "%.6f\n", ns / 1e9 }'
  done | median
}
# Bytes in mebibytes, to one place.
mib() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }
if wanted rotate-save || wanted rotate-save-mpf || wanted resize || wanted big-trailer; then
  QT_QPA_PLATFORM=offscreen "$bin/bench_edits" make "$work/photo.jpg"
  # A camera's metadata, which the save carries over (the orientation updated).
  exiv2 -M "set Exif.Image.Make Korvane Bench" -M "set Exif.Image.Model Twenty-four" \
        -M "set Exif.Photo.DateTimeOriginal 2024:06:01 12:00:00" -M "set Exif.Image.Orientation 1" \
        -M "set Iptc.Application2.Caption A field of noise" "$work/photo.jpg"
fi
if wanted rotate-save; then
# jpegtran runs right after each of our runs, inside the same program, so that both meet the same
# load on the machine.
read -r ours_total ours_save ours_bytes source_bytes lossless ours_peak own_peak \
  < <(QT_QPA_PLATFORM=offscreen "$bin/bench_edits" rotate-save "$work/photo.jpg" "$runs" \
        jpegtran -rotate 90 -copy all -outfile "$work/jpegtran.jpg" "$work/photo.jpg")
magick=$(timed convert -limit thread 1 "$work/photo.jpg" -rotate 90 -quality 95 "$work/magick.jpg")
peer_bytes=$(stat -c %s "$work/jpegtran.jpg")
echo "rotate and save, 24 MP noisy JPEG at quality 90, median s: ours ${ours_save} (the save: lossless"
echo "  turn of the file, metadata, safe write), ours ${ours_total} with the turn of the picture on"
echo "  screen; jpegtran -rotate 90 -copy all ${lossless}, ImageMagick 1 thread ${magick} (decode, turn, encode)"
echo "ratio ours/jpegtran: $(ratio "$ours_save" "$lossless") (target <= 1.0), with the on-screen turn"
echo "  $(ratio "$ours_total" "$lossless"); ours/ImageMagick: $(ratio "$ours_total" "$magick")"
echo "peak allocations of the save: $(mib "$ours_peak") MiB (the photo saved unedited: $(mib "$own_peak") MiB)"
if [ -n "$base_bin" ]; then
  read -r base_total base_save base_bytes _ base_lossless _ \
    < <(QT_QPA_PLATFORM=offscreen "$base_bin/bench_edits" rotate-save "$work/photo.jpg" "$runs" \
          jpegtran -rotate 90 -copy all -outfile "$work/jpegtran.jpg" "$work/photo.jpg")
  echo "  base ${base_save} (with the on-screen turn ${base_total}, ${base_bytes} bytes) beside jpegtran" \
       "${base_lossless}; ratio base/jpegtran: $(ratio "$base_save" "$base_lossless")"
fi
if command -v exiftran >/dev/null 2>&1; then
  # exiftran turns by the orientation field: give a copy one that asks for a quarter turn.
  cp "$work/photo.jpg" "$work/oriented.jpg"
  exiv2 -M "set Exif.Image.Orientation 6" "$work/oriented.jpg"
  exif_peer=$(timed sh -c "cp '$work/oriented.jpg' '$work/exiftran.jpg' && exiftran -ai '$work/exiftran.jpg'")
  echo "exiftran -ai (with a copy of the file) ${exif_peer}; ratio ours/exiftran: $(ratio "$ours_save" "$exif_peer")"
else
  echo "exiftran: not installed, not compared"
fi
echo "bytes written: ours ${ours_bytes}, jpegtran ${peer_bytes}, source ${source_bytes}: ours/source" \
     "$(awk -v a="$ours_bytes" -v b="$source_bytes" 'BEGIN { printf "%.4f", a / b }') (target within 1 %)"
fi

# --- Rotate and save a photo with an MPF preview ------------------------------------------------
if wanted rotate-save-mpf; then
QT_QPA_PLATFORM=offscreen "$bin/bench_edits" make-mpf "$work/photo.jpg" "$work/mpf.jpg"
read -r mpf_total mpf_save mpf_bytes mpf_source mpf_lossless _ \
  < <(QT_QPA_PLATFORM=offscreen "$bin/bench_edits" rotate-save "$work/mpf.jpg" "$runs" \
        jpegtran -rotate 90 -copy all -outfile "$work/jpegtran-mpf.jpg" "$work/mpf.jpg")
echo "rotate and save, the same photo with an MPF preview of 1920 x 1280 after it, median s: ours ${mpf_save}"
echo "  (the photo and its preview turned, the index brought up to date), ours ${mpf_total} with the turn"
echo "  on screen; jpegtran -rotate 90 -copy all ${mpf_lossless} (the photo alone, the preview dropped)"
echo "ratio ours/jpegtran: $(ratio "$mpf_save" "$mpf_lossless"); bytes written: ours ${mpf_bytes}," \
     "source ${mpf_source}, jpegtran $(stat -c %s "$work/jpegtran-mpf.jpg")"
fi

# --- Rotate and save a fax of 50 pages --------------------------------------------------------
if wanted rotate-save-tiff; then
# A page of A4 at 300 dpi in black and white: blotches of ink on white, as a scan of print
# compresses in Group 4; 50 pages of it.
convert -seed 3 -size 620x877 plasma:white-black -colorspace Gray -threshold 35% -scale 400% \
        -crop 2480x3508+0+0 +repage -monochrome -density 300 -units PixelsPerInch -compress Group4 "$work/page.tif"
pages=(); for ((i = 0; i < 50; i++)); do pages+=("$work/page.tif"); done
tiffcp "${pages[@]}" "$work/fax.tif"
rest=$(seq -s , 1 49)
peer="convert '$work/fax.tif[0]' -rotate 90 -compress Group4 '$work/first.tif' && tiffcp '$work/first.tif' '$work/fax.tif,$rest' '$work/peer.tif'"
read -r fax_total fax_save fax_bytes fax_source fax_peer _ \
  < <(QT_QPA_PLATFORM=offscreen "$bin/bench_edits" rotate-save-pages "$work/fax.tif" "$runs" sh -c "$peer")
echo "rotate and save, 50-page A4 Group 4 fax at 300 dpi, median s: ours ${fax_save} (the first page"
echo "  turned, the other 49 copied as stored, one safe write), ours ${fax_total} with the turn on screen;"
echo "  ImageMagick turning the first page + tiffcp joining it to the others ${fax_peer}"
echo "ratio ours/peer: $(ratio "$fax_save" "$fax_peer"); bytes written: ours ${fax_bytes}, peer" \
     "$(stat -c %s "$work/peer.tif"), source ${fax_source}"
fi

# --- Rotate and save a 16-bit TIFF of 48 megapixels --------------------------------------------
if wanted rotate-save-deep; then
QT_QPA_PLATFORM=offscreen "$bin/bench_edits" make "$work/deep.jpg"
convert "$work/deep.jpg" -resize '8000x6000!' -depth 16 -compress Zip "$work/deep.tif"
rm -f "$work/deep.jpg"
decoded=$((8000 * 6000 * 3 * 2))
# Each program's peak memory as the kernel counts it (GNU time's %M, in KiB); convert's of its
# last run, right after ours. The figures go through a file, so that GNU time has written ours
# before it is read.
/usr/bin/time -f %M -o "$work/ours.rss" env QT_QPA_PLATFORM=offscreen \
  "$bin/bench_edits" rotate-save-pages "$work/deep.tif" "$runs" \
  /usr/bin/time -f %M -o "$work/peer.rss" convert "$work/deep.tif" -rotate 90 "$work/peer.tif" > "$work/deep.out"
read -r deep_total deep_save deep_bytes deep_source deep_peer deep_peak _ < "$work/deep.out"
ours_rss=$(tail -1 "$work/ours.rss"); peer_rss=$(tail -1 "$work/peer.rss")
echo "rotate and save, 16-bit RGB TIFF of 8000 x 6000 (Deflate), median s: ours ${deep_save} (the page's samples"
echo "  moved, Deflate again, read back), ours ${deep_total} with the turn on screen; convert -rotate 90 ${deep_peer}"
echo "ratio ours/convert: $(ratio "$deep_save" "$deep_peer")"
echo "peak allocations of the save: $(mib "$deep_peak") MiB, the page decoded $(mib "$decoded") MiB: ratio" \
     "$(awk -v a="$deep_peak" -v b="$decoded" 'BEGIN { printf "%.2f", a / b }') (target at most 1.5)"
echo "peak memory of the program (loading, the picture and its turn on screen, the save): ours" \
     "$(mib $((ours_rss * 1024))) MiB, convert $(mib $((peer_rss * 1024))) MiB"
echo "bytes written: ours ${deep_bytes}, convert $(stat -c %s "$work/peer.tif"), source ${deep_source}"
fi

# --- Resize to half --------------------------------------------------------------------------
if wanted resize; then
ours_resize=$(QT_QPA_PLATFORM=offscreen "$bin/bench_edits" resize "$work/photo.jpg" "$runs")
vips copy "$work/photo.jpg" "$work/photo.v"
peer_resize=$(timed vips resize "$work/photo.v" "$work/half.v" 0.5)
echo "resize to half, 24 MP, median s: ours ${ours_resize} (in memory), vips resize ${peer_resize} (vips format in and out)"
echo "ratio ours/vips: $(ratio "$ours_resize" "$peer_resize")"
fi

# --- Save a photo with a large trailer ----------------------------------------------------------
if wanted big-trailer; then
QT_QPA_PLATFORM=offscreen "$bin/bench_edits" make-trailer "$work/photo.jpg" "$work/trailer.jpg" 200
# The copies run right after each of our saves, inside the same program, and are removed again.
copies=(sh -c 'dd if="$1" of="$2" bs=4M conv=fsync status=none && dd if="$1" of="$3" bs=4M conv=fsync status=none && rm -f "$2" "$3"'
        sh "$work/trailer.jpg" "$work/copy-1.jpg" "$work/copy-2.jpg")
read -r big_total big_save big_bytes big_source big_copies big_peak big_own \
  < <(QT_QPA_PLATFORM=offscreen "$bin/bench_edits" rotate-save "$work/trailer.jpg" "$runs" "${copies[@]}")
echo "rotate and save, a 2000 x 1500 photo with 200 MiB of data after its picture, median s: ours ${big_save}"
echo "  (backup, the picture turned, its metadata, what follows it written as it stands, fsync), ours"
echo "  ${big_total} with the turn on screen; two copies of the file with fsync (dd) ${big_copies}"
echo "ratio ours/two copies: $(ratio "$big_save" "$big_copies") (target <= 4)"
echo "peak allocations of the save: $(mib "$big_peak") MiB; of the photo's own save (unedited, under another"
echo "  name: its file read once and written) $(mib "$big_own") MiB; difference $(mib $((big_peak - big_own))) MiB (target under 50)"
echo "bytes written: ours ${big_bytes}, source ${big_source}"
fi

# --- Rotate and save a 48 MP HEIC --------------------------------------------------------------
# A peer's seconds and largest resident size in KiB, "seconds kib", from GNU time.
measured() {
  local out="$work/measured.txt"
  /usr/bin/time -f '%e %M' -o "$out" "$@" >/dev/null 2>&1
  cat "$out"
}
if wanted rotate-save-heif; then
convert -seed 11 -size 2000x1500 plasma:navy-orange -resize 8000x6000! -depth 8 "$work/heif48.png"
heif-enc -q 90 "$work/heif48.png" -o "$work/heif48.heic" >/dev/null
convert "$work/heif48.png" -rotate 90 "$work/heif48-turned.png"
read -r heic_total heic_save heic_bytes heic_source _ heic_peak _ \
  < <(QT_QPA_PLATFORM=offscreen "$bin/bench_edits" rotate-save "$work/heif48.heic" "$heif_runs")
read -r magick_seconds magick_kib < <(measured convert "$work/heif48.heic" -rotate 90 -quality 90 "$work/magick48.heic")
read -r enc_seconds enc_kib < <(measured heif-enc -q 90 "$work/heif48-turned.png" -o "$work/enc48.heic")
echo "rotate and save, 48 MP HEIC (8000 x 6000), median s: ours ${heic_save} (decoded, turned, encoded"
echo "  again, read back, one safe write), ours ${heic_total} with the turn on screen; convert -rotate 90"
echo "  ${magick_seconds}; heif-enc of the turned picture from a PNG ${enc_seconds}"
echo "ratio ours/convert: $(ratio "$heic_save" "$magick_seconds"); ours/heif-enc: $(ratio "$heic_save" "$enc_seconds")"
echo "peak memory: our save's allocations $(mib "$heic_peak") MiB; convert $((magick_kib / 1024)) MiB, heif-enc" \
     "$((enc_kib / 1024)) MiB (largest resident size)"
echo "bytes written: ours ${heic_bytes}, convert $(stat -c %s "$work/magick48.heic"), heif-enc" \
     "$(stat -c %s "$work/enc48.heic"), source ${heic_source}"
fi

# --- A HEIF of 100 images ----------------------------------------------------------------------
if wanted heif-images; then
images=()
for ((i = 0; i < 100; i++)); do
  convert -size 2048x2048 "gradient:rgb($((i * 2)),40,90)-rgb(200,$((250 - i * 2)),30)" -depth 8 "$work/image-$i.png"
  images+=("$work/image-$i.png")
done
heif-enc -q 50 "${images[@]}" -o "$work/hundred.heic" >/dev/null
heif-enc -q 50 "${images[0]}" -o "$work/single.heic" >/dev/null
read -r many_total many_save many_bytes many_source _ many_peak _ \
  < <(QT_QPA_PLATFORM=offscreen "$bin/bench_edits" rotate-save "$work/hundred.heic" "$heif_runs")
read -r one_total one_save one_bytes one_source _ one_peak _ \
  < <(QT_QPA_PLATFORM=offscreen "$bin/bench_edits" rotate-save "$work/single.heic" "$heif_runs")
echo "rotate and save, a HEIF of 100 images of 2048 x 2048 (${many_source} bytes), median s: ours ${many_save}"
echo "  (${many_total} with the turn on screen); the HEIF of its first image alone ${one_save}"
echo "peak allocations of the save: 100 images $(mib "$many_peak") MiB, one image $(mib "$one_peak") MiB;" \
     "ratio $(ratio "$many_peak" "$one_peak") (target near 1)"
echo "bytes written: 100 images ${many_bytes} (source ${many_source}), one image ${one_bytes} (source ${one_source})"
fi
