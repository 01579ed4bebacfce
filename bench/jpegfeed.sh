#!/usr/bin/env bash
# The cost of reading JPEG data in the careful pieces the still-picture reader feeds Qt's reader
# (a few hundred bytes a read, so that libjpeg hears every bad Huffman code), beside the pieces
# Qt's reader takes by itself (a QBuffer's bytes at once, a file 4096 bytes at a time): a
# 6000x4000 baseline and a progressive JPEG read whole, medians of RUNS (default 9), the reads
# taking turns. No peer: each careful figure beside its source fed Qt's way.
# Usage: BENCH_BIN=<bench build dir> bench/jpegfeed.sh
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_loading}"
runs="${RUNS:-9}"
echo "file, feed, median wall and thread CPU seconds, each with its ratio to the same source fed Qt's way; $runs runs each"
"$bin/bench_loading" feed "$runs"
