#!/usr/bin/env bash
# The save of a small photo (203 x 128, turned by 90 degrees and saved over itself: the lossless
# turn, the EXIF block judged and carried, the orientation checked, the safe write) whose EXIF
# block is crafted, beside the same photo with an ordinary block of the same size (65,000 bytes):
# time and peak memory (maximum resident set), each save a process of its own, the files taking
# turns; medians of RUNS (default 7). Targets: every save within 0.1 s and a few MiB of the
# ordinary one's.
# Files: ordinary.jpg (a first directory and an EXIF directory whose user comment makes up the
# size, orientation 6); grid.jpg and grid-turned.jpg (directories laid over one another, each
# of 0xffff entries, linked by EXIF links typed SHORT, without an orientation and with 6);
# chain.jpg (eight directories of the chain each holding nearly every entry of the block); and
# the EXIF fuzzer's slowest inputs kept in fuzz/regressions/exifblock/slowest-*, each the EXIF
# block of the same photo.
# Usage: BENCH_BIN=<bench build dir> bench/exifblocks.sh
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_exifblocks}"
runs="${RUNS:-7}"
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/common.sh"

shopt -s nullglob
slowest=("$root"/fuzz/regressions/exifblock/slowest-*)
QT_QPA_PLATFORM=offscreen "$bin/bench_exifblocks" make "$work" "${slowest[@]}"
names=(ordinary grid grid-turned chain)
for block in "${slowest[@]}"; do
  names+=("$(basename "$block")")
done

# One save of a fresh copy of a file: appends "<s> <KiB>" to the runs of its name.
run_once() {
  local name=$1
  cp "$work/$name.jpg" "$work/copy.jpg"
  /usr/bin/time -f "%e %M" -o "$work/time.txt" env QT_QPA_PLATFORM=offscreen \
    "$bin/bench_exifblocks" save "$work/copy.jpg" > "$work/out-$name.txt" 2>/dev/null || true
  echo "$(awk '$1 == "seconds" { print $2 }' "$work/out-$name.txt") $(awk '{ print $2 }' "$work/time.txt")" \
    >> "$work/$name.runs"
}

for ((i = 0; i < runs; i++)); do
  for name in "${names[@]}"; do
    run_once "$name"
  done
done

read -r base_s base_k < <(echo "$(awk '{ print $1 }' "$work/ordinary.runs" | median)" \
                              "$(awk '{ print $2 }' "$work/ordinary.runs" | median)")
printf '%-34s %-8s %6s %5s %9s %9s %7s %7s\n' file outcome unread left save-s peak-MiB t/ord m/ord
for name in "${names[@]}"; do
  s=$(awk '{ print $1 }' "$work/$name.runs" | median)
  k=$(awk '{ print $2 }' "$work/$name.runs" | median)
  printf '%-34s %-8s %6s %5s %9.4f %9.1f %7s %7s\n' "$name" \
    "$(awk '$1 == "outcome" { print $2 }' "$work/out-$name.txt")" \
    "$(awk '$1 == "unread" { print $2 }' "$work/out-$name.txt")" \
    "$(awk '$1 == "left" { print $2 }' "$work/out-$name.txt")" \
    "$s" "$(awk -v k="$k" 'BEGIN { print k / 1024 }')" "$(ratio "$s" "$base_s")" "$(ratio "$k" "$base_k")"
done
echo "save-s: the turn and the save, median s; peak-MiB: the process's maximum resident set, median;"
echo "t/ord, m/ord: over the ordinary block's (target: within 0.1 s and a few MiB of it)"
