#!/usr/bin/env bash
# Cold-cache 400-pixel thumbnails of 50 different 24-megapixel JPEGs: the Thumbnailer on one
# thread (including the disk-cache write) against vipsthumbnail on one thread. Also reports the
# Thumbnailer with its full pool and the warm-cache time per thumbnail.
# Target: ratio <= 1.5; warm cache <= 2 ms per thumbnail.
set -euo pipefail
bin=${BENCH_BIN:?BENCH_BIN must name the benchmark build folder}
count=${THUMBNAIL_BENCH_COUNT:-50}
# The machine may be shared: every time is the best of this many rounds.
rounds=${THUMBNAIL_BENCH_ROUNDS:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/photos" "$work/vips"

echo "generating $count JPEGs of 6000x4000 (quality 90)..."
"$bin/bench_thumbnails" generate "$work/photos" "$count"
du -sh "$work/photos" | awk '{print "  total size " $1}'

# Both sides read the files from the page cache.
cat "$work"/photos/*.jpg >/dev/null

peer_ms=
for _ in $(seq "$rounds"); do
  rm -f "$work"/vips/*
  start=$(date +%s%N)
  VIPS_CONCURRENCY=1 vipsthumbnail --size 400 -o "$work/vips/%s.jpg" "$work"/photos/*.jpg
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  if [ -z "$peer_ms" ] || [ "$ms" -lt "$peer_ms" ]; then peer_ms=$ms; fi
done

cat "$work"/photos/*.jpg >/dev/null
ours=$("$bin/bench_thumbnails" run "$work/photos" "$rounds")
value() { echo "$ours" | awk -v key="$1" '$1 == key { print $2 }'; }
our_ms=$(value cold_one_thread_ms)

echo "cold cache, one thread, $count thumbnails (best of $rounds):"
echo "  ours (Thumbnailer):      ${our_ms} ms"
echo "  peer (vipsthumbnail):    ${peer_ms} ms"
awk -v a="$our_ms" -v b="$peer_ms" 'BEGIN { printf "  ratio ours/peer:        %.2f (target <= 1.5)\n", a / b }'
echo "cold cache, full pool ($(value pool_threads) threads): $(value cold_pool_ms) ms"
echo "warm cache, one thread: $(value warm_per_thumbnail_ms) ms per thumbnail (target <= 2 ms)"
echo "warm cache, full pool:  $(value warm_pool_per_thumbnail_ms) ms per thumbnail"
