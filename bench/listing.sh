#!/usr/bin/env bash
# Listing: opens and sorts folders of 10,000 and 100,000 files in name order, against
#   find DIR -maxdepth 1 -type f -printf '%s %T@ %f\n' | sort -V
# on the same folder. Each side is timed several times (RUNS, default 5); the best run counts.
set -euo pipefail
bin="${BENCH_BIN:?BENCH_BIN must name the benchmark build folder}/bench_listing"
runs=${RUNS:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/lumeno-listing.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Empty files with mixed numbering and names, so that the order of numbers matters.
make_folder() {
  mkdir -p "$1"
  (cd "$1" && seq 1 "$2" | awk '{
      r = $1 % 4
      if (r == 0) printf "IMG_%d.jpg\n", $1
      else if (r == 1) printf "IMG_%d.png\n", $1
      else if (r == 2) printf "DSC%d.JPG\n", int($1 / 3)
      else printf "img%d_%d.jpeg\n", $1 % 97, $1
    }' | xargs -d '\n' touch)
}

now_ns() { date +%s%N; }

peer_best() {
  local best="" start end elapsed
  for _ in $(seq "$runs"); do
    start=$(now_ns)
    find "$1" -maxdepth 1 -type f -printf '%s %T@ %f\n' | sort -V >/dev/null
    end=$(now_ns)
    elapsed=$((end - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}

printf '%-8s %10s %10s %7s\n' files ours peer ratio
for count in 10000 100000; do
  folder="$work/f$count"
  make_folder "$folder" "$count"
  read -r ours listed < <("$bin" "$folder" "$runs")
  if [ "$listed" != "$count" ]; then
    echo "listing found $listed files instead of $count" >&2
    exit 1
  fi
  peer=$(peer_best "$folder")
  ratio=$(awk -v a="$ours" -v b="$peer" 'BEGIN { printf "%.2f", a / b }')
  printf '%-8s %9ss %9ss %7s\n' "$count" "$ours" "$peer" "$ratio"
done
