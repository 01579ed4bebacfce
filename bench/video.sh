#!/usr/bin/env bash
# Video: openMedia to the first frame drawn for a 1080p H.264 clip, against ffmpeg decoding the
# first frame of the same clip (-frames:v 1 -f null -). Target: ratio <= 3. Then a 1080p 30 fps
# clip plays for 10 s: mpv's dropped frames should stay under 5 %.
# Usage: BENCH_BIN=<bench build dir> bench/video.sh   (RUNS sets the number of runs, default 10)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_video}"
runs="${RUNS:-10}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clip="$work/clip.mp4"

ffmpeg -v error -y -f lavfi -i "testsrc2=s=1920x1080:r=30:d=12" -c:v libx264 -preset veryfast \
  -pix_fmt yuv420p "$clip"
echo "file: 1920x1080 H.264, 30 fps, 12 s, $(stat -c %s "$clip") bytes; $runs runs"

run_x() { QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$@"; }

# mpv talks on the terminal; its lines go to a log and the figures come from a file.
run_x "$bin/bench_video" first-frame "$clip" "$runs" "$work/first" >"$work/mpv.log" 2>&1
read -r ours rendering <"$work/first"

ffmpeg -v error -i "$clip" -frames:v 1 -f null - # warm-up
start=$(date +%s%N)
for ((i = 0; i < runs; i++)); do
  ffmpeg -v error -i "$clip" -frames:v 1 -f null -
done
end=$(date +%s%N)
peer=$(awk -v ns="$((end - start))" -v n="$runs" 'BEGIN { printf "%.6f", ns / 1e9 / n }')
ratio=$(awk -v a="$ours" -v b="$peer" 'BEGIN { printf "%.3f", a / b }')
echo "ours (openMedia to first frame drawn, ${rendering}): ${ours} s"
echo "peer (ffmpeg -frames:v 1 -f null -):    ${peer} s"
echo "ratio: ${ratio} (target <= 3)"

run_x "$bin/bench_video" playback "$clip" 10 "$work/playback" >>"$work/mpv.log" 2>&1
read -r dropped shown <"$work/playback"
percent=$(awk -v d="$dropped" 'BEGIN { printf "%.1f", d * 100 / 300 }')
echo "load average while playing: $(cut -d" " -f1-3 /proc/loadavg) on $(nproc) cores"
echo "playback 10 s at 30 fps: ${dropped} frames dropped by mpv (${percent} % of 300), ${shown} frames drawn (target < 5 %)"
