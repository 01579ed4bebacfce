#!/usr/bin/env bash
# The program's own FFmpeg engine (video/ffplayer).
# 1. Decode speed with the display off: every picture of a 1080p H.264 clip and of a 4K HEVC clip
#    through the engine's demuxer, video thread and decoder (with the engine's decoder threads),
#    against ffmpeg -threads 1 and ffmpeg with the engine's thread count (-i CLIP -f null -).
#    Both sides are timed the same way, as whole processes; the median of the runs, which take
#    turns. Target: ours / ffmpeg with the same threads <= 1.2.
# 2. Playback: 10 s of a 1080p 30 fps clip with AAC sound in an IQOpenGLVideoWidget of 1280 x 720
#    under xvfb-run. Targets: under 5 % of the 300 pictures never painted, and a drift between a
#    picture's time and the sound clock when it appears under 40 ms in the last second. The sound
#    goes to a null sink of a PulseAudio server the script starts (when pulseaudio is installed:
#    scripts/install-deps.sh bench); without one the engine plays the pictures alone and the drift
#    is taken against its own clock. Peer: mpv's dropped frames on the same clip (bench_video).
# Usage: BENCH_BIN=<bench build dir> bench/ffplayer.sh   (RUNS sets the number of runs, default 10)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_ffplayer}"
runs="${RUNS:-10}"
work=$(mktemp -d)
pulse_pid=""
cleanup() {
  if [ -n "$pulse_pid" ]; then
    kill "$pulse_pid" 2>/dev/null || true
    wait "$pulse_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

now_ns() { date +%s%N; }
seconds_since() { awk -v a="$1" -v b="$(now_ns)" 'BEGIN { printf "%.6f", (b - a) / 1e9 }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

h264="$work/h264-1080p.mp4"
hevc="$work/hevc-2160p.mp4"
played="$work/h264-1080p-aac.mp4"
ffmpeg -v error -y -f lavfi -i "testsrc2=s=1920x1080:r=30:d=10" -c:v libx264 -preset veryfast \
  -pix_fmt yuv420p "$h264"
ffmpeg -v error -y -f lavfi -i "testsrc2=s=3840x2160:r=30:d=5" -c:v libx265 -preset ultrafast \
  -x265-params log-level=error -pix_fmt yuv420p "$hevc"
ffmpeg -v error -y -f lavfi -i "testsrc2=s=1920x1080:r=30:d=12" -f lavfi -i "sine=f=440:r=48000:d=12" \
  -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -ac 2 -b:a 128k -shortest "$played"

echo "== decode speed, display off ($runs runs each, median; $(nproc) cores)"
decode_clip() {
  local name="$1" clip="$2"
  local ours=() inside=() one=() same=() pictures packets threads start
  # Warm-up: the clip in the page cache, the libraries loaded once.
  "$bin/bench_ffplayer" decode "$clip" "$work/decode"
  read -r _ pictures packets threads <"$work/decode"
  if [ "$pictures" -ne "$packets" ]; then
    echo "error: the engine decoded $pictures pictures of $packets in $name" >&2
    exit 1
  fi
  ffmpeg -nostdin -v error -threads "$threads" -i "$clip" -f null -
  for ((i = 0; i < runs; i++)); do
    start=$(now_ns)
    "$bin/bench_ffplayer" decode "$clip" "$work/decode"
    ours+=("$(seconds_since "$start")")
    inside+=("$(cut -d" " -f1 "$work/decode")")
    start=$(now_ns)
    ffmpeg -nostdin -v error -threads 1 -i "$clip" -f null -
    one+=("$(seconds_since "$start")")
    start=$(now_ns)
    ffmpeg -nostdin -v error -threads "$threads" -i "$clip" -f null -
    same+=("$(seconds_since "$start")")
  done
  local o i1 s1 t1
  o=$(printf '%s\n' "${ours[@]}" | median)
  i1=$(printf '%s\n' "${inside[@]}" | median)
  s1=$(printf '%s\n' "${same[@]}" | median)
  t1=$(printf '%s\n' "${one[@]}" | median)
  echo "$name: $pictures pictures, $(stat -c %s "$clip") bytes; the engine decodes with $threads threads"
  echo "  ours (engine demux + video thread + decoder, process): ${o} s (open to last picture inside: ${i1} s)"
  echo "  peer ffmpeg -threads $threads -i clip -f null -:        ${s1} s"
  echo "  peer ffmpeg -threads 1 -i clip -f null -:        ${t1} s"
  echo "  ratio ours / ffmpeg -threads $threads: $(ratio "$o" "$s1") (target <= 1.2); ours / ffmpeg -threads 1: $(ratio "$o" "$t1")"
}
decode_clip "1920x1080 H.264, 30 fps, 10 s" "$h264"
decode_clip "3840x2160 HEVC, 30 fps, 5 s" "$hevc"
echo "load average after decoding: $(cut -d" " -f1-3 /proc/loadavg)"

# A sound device for the playback: a PulseAudio server of the script's own with a null sink, which
# the engine (Qt Multimedia) and mpv reach through PULSE_SERVER. It never plays to the speakers.
sound_device="none: the engine plays the pictures alone, drift against its own clock"
if command -v pulseaudio >/dev/null 2>&1; then
  mkdir -p "$work/pulse/home" "$work/pulse/run"
  chmod 700 "$work/pulse/run"
  HOME="$work/pulse/home" XDG_RUNTIME_DIR="$work/pulse/run" \
    pulseaudio --daemonize=no --use-pid-file=no --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=bench_null" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
    >"$work/pulse/log" 2>&1 &
  pulse_pid=$!
  for ((i = 0; i < 100; i++)); do
    [ -S "$work/pulse/native" ] && break
    sleep 0.1
  done
  if [ -S "$work/pulse/native" ]; then
    export PULSE_SERVER="unix:$work/pulse/native"
    sound_device="a PulseAudio null sink"
  else
    echo "warning: the PulseAudio server did not start:" >&2
    cat "$work/pulse/log" >&2
  fi
fi

run_x() { QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$@"; }

echo "== playback: 10 s of 1920x1080 H.264 30 fps with AAC sound, widget 1280x720 ($runs runs)"
echo "sound device: $sound_device"
all_dropped=()
all_drift=()
for ((i = 1; i <= runs; i++)); do
  run_x "$bin/bench_ffplayer" playback "$played" 10 "$work/playback" >"$work/playback.log" 2>&1 || {
    cat "$work/playback.log" >&2
    exit 1
  }
  read -r handed painted last mean worst sound paints <"$work/playback"
  dropped=$((300 - painted))
  clock=$([ "$sound" = 1 ] && echo "sound clock" || echo "engine clock, no sound")
  echo "  run $i: $painted of 300 pictures painted, $dropped dropped ($(awk -v d="$dropped" 'BEGIN { printf "%.1f", d * 100 / 300 }') %;" \
    "$((handed - painted)) decoded but never painted, $paints paints); drift against the $clock," \
    "last second: mean ${mean} ms, worst ${worst} ms, last ${last} ms"
  all_dropped+=("$dropped")
  all_drift+=("${worst#-}")
done
echo "load average while playing: $(cut -d" " -f1-3 /proc/loadavg) on $(nproc) cores"
median_dropped=$(printf '%s\n' "${all_dropped[@]}" | median)
worst_dropped=$(printf '%s\n' "${all_dropped[@]}" | sort -g | tail -1)
median_drift=$(printf '%s\n' "${all_drift[@]}" | median)
worst_drift=$(printf '%s\n' "${all_drift[@]}" | sort -g | tail -1)
echo "ours, median of $runs runs: ${median_dropped%.*} of 300 pictures dropped" \
  "($(awk -v d="$median_dropped" 'BEGIN { printf "%.1f", d * 100 / 300 }') %, target < 5 %; worst run $worst_dropped)," \
  "largest drift of a run's last second ${median_drift%.*} ms (target under 40 ms; worst run $worst_drift ms)"
if [ -x "$bin/bench_video" ]; then
  for ((i = 1; i <= runs; i++)); do
    # mpv talks on the terminal; its lines go to a log and the figures come from a file.
    run_x "$bin/bench_video" playback "$played" 10 "$work/mpv" >"$work/mpv.log" 2>&1
    read -r dropped shown <"$work/mpv"
    echo "  peer mpv run $i (same clip and sound server): $dropped frames dropped ($(awk -v d="$dropped" 'BEGIN { printf "%.1f", d * 100 / 300 }') % of 300), $shown frames drawn"
  done
else
  echo "  peer mpv: bench_video is not built (cmake --build build-bench --target bench_video)"
fi
