#!/usr/bin/env bash
# The folder grid, offscreen at 1920 x 1080: populating 10,000 items, 1,000 scroll steps with
# their paint, the grid's memory per item and where it goes, and a folder of camera-size JPEGs
# with an empty thumbnail cache shown through the real model and presenter, beside the
# thumbnailer's own time for the same files.
# Targets: populate < 100 ms; median frame < 4 ms; requests over a loaded band 0;
# memory < 1 KiB per item; cold grid / thumbnailer <= 1.2.
set -euo pipefail
bin=${BENCH_BIN:?BENCH_BIN must name the benchmark build folder}
count=${GRID_BENCH_COUNT:-50}
rounds=${GRID_BENCH_ROUNDS:-3}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "generating $count JPEGs of 6000x4000..."
"$bin/bench_grid" generate "$work/photos" "$count"
cat "$work"/photos/*.jpg >/dev/null

ours=$(QT_QPA_PLATFORM=offscreen "$bin/bench_grid" run "$work/photos" "$rounds")
value() { echo "$ours" | awk -v key="$1" '$1 == key { print $2 }'; }

echo "populate 10,000 items to the first frame: $(value populate_10000_ms) ms (target < 100)"
echo "scroll, 1,000 steps of 40 px with paint: median $(value scroll_median_frame_ms) ms," \
     "95th percentile $(value scroll_p95_frame_ms) ms (target median < 4)"
echo "thumbnail requests from $(value rest_passes) passes over the loaded band: $(value rest_requests) (target 0)"
echo "scrolling 400 px back and forth: $(value sweep_cells_per_pass) cells asked per pass" \
     "(the band holds $(value band_cells); only cells crossing its edges are asked for)"
echo "memory per item, without thumbnails: $(value bytes_per_item) bytes (target < 1024);" \
     "the first folder of a new grid, to its first frame: $(value bytes_per_item_fresh) bytes"
parts=$("$bin/bench_grid" breakdown)
part() { echo "$parts" | awk -v key="$1" '$1 == key { print $2 }'; }
echo "  where an item's bytes go (heap blocks with their headers, per item of 10,000):"
echo "    a bare graphics item $(part bare_item_bytes), a bare graphics widget $(part bare_widget_bytes)"
echo "    a cell alone $(part cell_bytes) (object size $(part sizeof_cell))"
echo "    a cell placed in a scene with the grid's spatial index $(part cell_in_indexed_scene_bytes)," \
     "with the depth the scene would choose $(part cell_in_automatic_index_scene_bytes)," \
     "without an index $(part cell_in_unindexed_scene_bytes)"
echo "cold cache, $(value cold_files) files (best of $rounds):"
echo "  ours (grid until every visible cell shows its thumbnail): $(value cold_grid_ms) ms"
echo "  peer (the thumbnailer alone on the same files):           $(value cold_thumbnailer_ms) ms"
awk -v a="$(value cold_grid_ms)" -v b="$(value cold_thumbnailer_ms)" \
    'BEGIN { printf "  ratio ours/peer: %.2f (target <= 1.2)\n", a / b }'
