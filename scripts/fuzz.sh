#!/usr/bin/env bash
# Fuzzes one image reader with libFuzzer (clang, address and undefined-behaviour checks).
# Usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   TARGET: psd, apng, avif, heif, raw, paralleljpeg, exifblock, jpegsave, tiffsave, heifboxes,
#   phototrailer or xmptext. The corpus grows in build-fuzz/corpus/TARGET, starting from the
#   seeds made at build time; crashes land in build-fuzz/crashes/TARGET. Keep a crash as a
#   regression by copying it to fuzz/regressions/TARGET/ (the test suite replays those).
#   paralleljpeg is the model layer's reduced-size JPEG decoder, built only for this: each input
#   is decoded at every scale alone and on three threads, and what it decodes is held against
#   libjpeg's decode. Its inputs go up to 256 KB (-max_len), so that its parallel unstuffing of
#   the data (past 128 KB) is reached. Small inputs of its corpus that add coverage are kept in
#   fuzz/corpus/paralleljpeg/ (libFuzzer's -merge=1 into an empty folder picks them), and the
#   test suite replays them too. With JSIMD_FORCENONE=1 in the environment libjpeg runs
#   its plain C code instead of the SIMD code it picks for the processor.
#   exifblock is the model layer's reader of EXIF blocks (TIFF structures of up to 64 KB, as an
#   APP1 segment holds), held against Exiv2's decode of the blocks it calls whole. The reader
#   judges any such block within a few times its bytes of work, so its inputs have tighter
#   limits than the image readers': an input that takes 5 seconds, 1 GiB in all or 256 MiB at
#   once is a finding (directories laid over one another, read over and over, took minutes).
#   jpegsave is the JPEG work of a save (the header's layout, the plan of an edit, the lossless
#   turn and the encode like the file), held against libjpeg: each input is turned whole and
#   turned and cropped, by edits chosen from its bytes, and what is written must read back whole
#   in libjpeg as planned (a turn holding the source's coefficients moved block for block). Its
#   inputs go up to 16 KB; pictures above a megapixel are only inspected and planned. Small
#   inputs of its corpus that add coverage are kept in fuzz/corpus/jpegsave/, and the test suite
#   replays them with its regressions.
#   tiffsave is the TIFF work of a save: each input is written back with the page it shows (the
#   first that is no reduced copy of one) turned or mirrored, cropped, or of new pixels, by edits
#   chosen from its bytes, its EXIF, GPS and interoperability directories carried entry for
#   entry; what is written must read in libtiff without an error, with every page of the source
#   (less the reduced copies of the page shown), that page first at the edited size in its own
#   layout and decoding whole, the others copied as they stood. Its inputs go up to 64 KB, with
#   exifblock's limits.
#   heifboxes is the box reader and writer of a HEIF or AVIF save: each input libheif reads is
#   rebuilt as it stands and around another primary, and libheif must read both with the same
#   images (the primary replaced in the second) and the same metadata. Its inputs go up to 16 KB,
#   with exifblock's limits.
#   phototrailer is what a save does with what a JPEG holds after its picture: its inputs are
#   JPEG files (MPF previews and gain maps listed by the index in APP2 "MPF", a motion photo's
#   video and the items its XMP points at, padding, a maker's data). Where the picture ends is
#   held against libjpeg's read to its end marker, the MPF index and the XMP's pointers are
#   written again and read back, and each file is saved left as it is, turned and cropped: the
#   saved file points at nothing it does not hold, keeps what it keeps as it stood, and its
#   XMP parses in Exiv2 wherever the source's did. xmptext is the XMP packets' text (any UTF
#   encoding) and the extensions of a packet cut into chunks (the first byte or two of an input
#   say how it is built: fuzz/xmptext_fuzzer.cpp), their orientations set upright held against
#   Exiv2's parse of the text before and after. Both have exifblock's limits (5 seconds, 1 GiB in
#   all, 256 MiB at once) and inputs of up to 64 KB. Small inputs of their corpora that add
#   coverage to their seeds and regressions are kept in fuzz/corpus/phototrailer/ and
#   fuzz/corpus/xmptext/ (libFuzzer's -merge=1 into a folder holding those picks them), and the
#   test suite replays them with their regressions. scripts/mpf-exiftool.py holds the reading
#   of the MPF indexes of phototrailer's corpus against exiftool's.
#   JOBS (default 1) runs that many fuzzing processes in parallel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target="${1:?usage: scripts/fuzz.sh TARGET SECONDS}"
seconds="${2:?usage: scripts/fuzz.sh TARGET SECONDS}"
shift 2
build="$root/build-fuzz"
options=()
extra=()
limits=(-rss_limit_mb=2048 -timeout=10)
if [ "$target" = paralleljpeg ]; then
  options=(-DLUMENO_FUZZ_JPEG=ON)
  extra=(-max_len=262144)
elif [ "$target" = jpegsave ]; then
  options=(-DLUMENO_FUZZ_JPEGSAVE=ON)
  extra=(-max_len=16384)
elif [ "$target" = tiffsave ]; then
  options=(-DLUMENO_FUZZ_TIFFSAVE=ON)
  extra=(-max_len=65536)
  limits=(-rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=5)
elif [ "$target" = heifboxes ]; then
  options=(-DLUMENO_FUZZ_HEIFBOXES=ON)
  extra=(-max_len=16384)
  limits=(-rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=5)
elif [ "$target" = exifblock ]; then
  options=(-DLUMENO_FUZZ_EXIF=ON)
  extra=(-max_len=65536)
  limits=(-rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=5)
elif [ "$target" = phototrailer ] || [ "$target" = xmptext ]; then
  if [ "$target" = phototrailer ]; then
    options=(-DLUMENO_FUZZ_TRAILER=ON)
  else
    options=(-DLUMENO_FUZZ_XMP=ON)
  fi
  extra=(-max_len=65536)
  limits=(-rss_limit_mb=1024 -malloc_limit_mb=256 -timeout=5)
fi
CC=clang-14 CXX=clang++-14 cmake -S "$root/fuzz" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$build" --target "fuzz_$target" fuzz_seeds -- -j"${BUILD_JOBS:-2}"
corpus="$build/corpus/$target"
crashes="$build/crashes/$target"
mkdir -p "$corpus" "$crashes"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
jobs="${JOBS:-1}"
if [ "$jobs" -gt 1 ]; then
  extra+=(-jobs="$jobs" -workers="$jobs")
fi
# A target may come with a dictionary of the tokens its format is made of.
if [ -f "$root/fuzz/$target.dict" ]; then
  extra+=(-dict="$root/fuzz/$target.dict")
fi
cd "$crashes"
# A target without a kept corpus or regressions has no folder of them.
inputs=("$corpus" "$build/fuzz-seeds/$target")
for kept in corpus regressions; do
  if [ -d "$root/fuzz/$kept/$target" ]; then
    inputs+=("$root/fuzz/$kept/$target")
  fi
done
exec "$build/bin/fuzz_$target" -max_total_time="$seconds" "${limits[@]}" \
    -artifact_prefix="$crashes/" -print_final_stats=1 "${extra[@]}" "$@" "${inputs[@]}"
