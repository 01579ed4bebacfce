#!/usr/bin/env bash
# Crafted JPEGs against the threaded reduced decoder: peak memory (maximum resident set) and time,
# each decode a process of its own, for ours (the program's own still-picture reader: the
# threaded decode where it takes the file, which it reads into memory, Qt's reader otherwise),
# Qt's reader alone and djpeg at the same scale, taking turns; medians of RUNS (default 7). Targets: ours <= Qt's reader's peak + the
# decoder's working budget (64 MiB), and at most 1.5 x Qt's reader's time.
# Files: 16384x16384 grey pictures asking for a restart marker every block followed only by
# markers (60 and 200 MB); the same picture without restart markers whose data runs on past its
# last block for 3 MiB of zeros that decode from any bit (4 MiB of data); that file damaged at its
# first block; and a noisy 6000x4000 photo (ImageMagick, quality 97, 4:4:4) with a restart marker
# after every block (jpegtran -restart 1B).
# Usage: BENCH_BIN=<bench build dir> bench/jpegfloods.sh
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_jpegfloods}"
runs="${RUNS:-7}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/common.sh"
budget_kib=$((64 * 1024))

"$bin/bench_jpegfloods" make "$work"
/usr/bin/convert -size 6000x4000 xc:#3050d0 -seed 3 -attenuate 1 +noise Gaussian \
  -sampling-factor 1x1 -quality 97 "$work/photo.jpg"
jpegtran -restart 1B -outfile "$work/restart-every-block.jpg" "$work/photo.jpg"

# One run of a command: appends "<s> <KiB>" to the file named first.
run_once() {
  local into=$1
  shift
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" > "$work/out-$(basename "$into").txt" 2>/dev/null || true
  cat "$work/time.txt" >> "$into"
}
# Median seconds and peak KiB of the runs in a file: prints "<s> <KiB>".
medians() {
  echo "$(awk '{ print $1 }' "$1" | median) $(awk '{ print $2 }' "$1" | median)"
}

printf '%-26s %9s %-11s %8s %9s %8s %9s %8s %9s %6s %6s\n' file bytes outcome \
  ours-s ours-MiB qt-s qt-MiB djpeg-s djpeg-MiB t/qt m-qt
for name in restart-flood-60MB restart-flood-200MB mark-flood-4MB damaged-at-start restart-every-block; do
  jpeg="$work/$name.jpg"
  eighths=1
  [ "$name" = restart-every-block ] && eighths=2
  cat "$jpeg" > /dev/null # in the page cache for every reader alike
  # The readers take turns, run after run, so that a change in the machine's load meets all three.
  rm -f "$work/ours.runs" "$work/qt.runs" "$work/djpeg.runs"
  for ((i = 0; i < runs; i++)); do
    run_once "$work/ours.runs" "$bin/bench_jpegfloods" ours "$jpeg" "$eighths"
    run_once "$work/qt.runs" "$bin/bench_jpegfloods" qt "$jpeg" "$eighths"
    run_once "$work/djpeg.runs" djpeg -scale "$eighths/8" -outfile /dev/null "$jpeg"
  done
  outcome=$(awk '$1 == "outcome" { print $2 }' "$work/out-ours.runs.txt")
  read -r ours_s ours_k < <(medians "$work/ours.runs")
  read -r qt_s qt_k < <(medians "$work/qt.runs")
  read -r dj_s dj_k < <(medians "$work/djpeg.runs")
  # How far ours is over Qt's reader's peak, in budgets: at most 1.00 meets the target.
  over=$(awk -v o="$ours_k" -v q="$qt_k" -v b="$budget_kib" 'BEGIN { printf "%.2f", (o - q) / b }')
  printf '%-26s %9d %-11s %8.3f %9.1f %8.3f %9.1f %8.3f %9.1f %6s %6s\n' "$name" \
    "$(stat -c %s "$jpeg")" "$outcome" "$ours_s" "$(awk -v k="$ours_k" 'BEGIN { print k / 1024 }')" \
    "$qt_s" "$(awk -v k="$qt_k" 'BEGIN { print k / 1024 }')" "$dj_s" \
    "$(awk -v k="$dj_k" 'BEGIN { print k / 1024 }')" "$(ratio "$ours_s" "$qt_s")" "$over"
done
echo "t/qt: ours' time over Qt's reader's (target <= 1.5); m-qt: (ours' peak - Qt's reader's) / 64 MiB (target <= 1)"
