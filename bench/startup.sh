#!/usr/bin/env bash
# Start-up, first picture, stepping and peak memory of the whole program, measured on the screen
# of an X server (1920x1080) beside eog and geeqie on the same files:
#   start-up      command line -> the 800 x 600 picture on screen
#   first picture command line -> a 6000 x 4000 picture on screen, and that minus start-up
#                 (djpeg's decoding time of the same file beside it)
#   stepping      next-picture key -> the next (preloaded) picture on screen, median of 10
#                 steps 1.5 s apart; target under 30 ms and below both peers
#   memory        peak RSS while stepping through 20 such files
# Usage: BENCH_BIN=<bench build dir> bench/startup.sh   (runs itself under xvfb-run)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding korvanelumeno and bench_startup}"
if [ -z "${LUMENO_BENCH_IN_XVFB:-}" ]; then
  LUMENO_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The screen-latency probe, built from the shared tools beside the repository (TTP_SOURCE names
# another copy). A linked worktree lies elsewhere: the shared tools sit beside its main checkout.
ttp_source=${TTP_SOURCE:-}
if [ -z "$ttp_source" ]; then
  ttp_source="$root/../shared/tools/time-to-pixel.c"
  common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
  if [ ! -e "$ttp_source" ] && [ -n "$common" ]; then
    ttp_source="$(dirname "$common")/../shared/tools/time-to-pixel.c"
  fi
fi
cc -O2 -o "$work/ttp" "$ttp_source" -lX11 -lXtst

# 20 large pictures of distinct colours, and a small one.
colours=(c03020 20a040 3050d0 d0b020 a020c0 20b0b0 e07010 607080 90d040 4020a0
         d04080 30c070 c0c0c0 805020 2070c0 b03060 60b020 d08080 208060 7060d0)
mkdir -p "$work/big" "$work/small"
for i in "${!colours[@]}"; do
  n=$(printf %02d "$i")
  QT_QPA_PLATFORM=offscreen "$bin/bench_startup" make "$work/big/p$n.jpg" 6000 4000 "${colours[$i]}" "$i"
done
QT_QPA_PLATFORM=offscreen "$bin/bench_startup" make "$work/small/small.jpg" 800 600 40c0e0 99
big_first="$work/big/p00.jpg"

home() { local h="$work/home-$1"; mkdir -p "$h"/{config,cache,data,runtime}; chmod 700 "$h/runtime"; echo "$h"; }
run_env() { # name -> env assignments for a fresh private home
  local h; h=$(home "$1")
  # scripts/bench.sh exports QT_QPA_PLATFORM=offscreen for the other benchmarks: a viewer drawn
  # off the screen never reaches the probe, so every viewer here is told to use the X server.
  echo "HOME=$h XDG_CONFIG_HOME=$h/config XDG_CACHE_HOME=$h/cache XDG_DATA_HOME=$h/data XDG_RUNTIME_DIR=$h/runtime NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb"
}
command_of() { # viewer file
  case "$1" in
    ours) echo "$bin/korvanelumeno $2" ;;
    eog) echo "eog $2" ;;
    geeqie) echo "geeqie $2" ;;
  esac
}
# eog centres its window; ours opens at 100,100 (960 x 600), geeqie at the top left. Our probe
# sits left of the centre: the zoom indicator flashes over the middle for 400 ms after each
# scale change, which is the indicator, not the picture, arriving late.
pixel_of() {
  case "$1" in
    ours) echo "400,350" ;;
    geeqie) echo "300,300" ;;
    *) echo "960,540" ;;
  esac
}
key_of() { case "$1" in geeqie) echo space ;; *) echo Right ;; esac; }

ms_first() { # viewer file colour -> ms or "-" (a timeout or an early exit is no figure)
  local e; e=$(run_env "$1-$RANDOM")
  env $e "$work/ttp" --at "$(pixel_of "$1")" --rgb "$3" --timeout 30 -- $(command_of "$1" "$2") \
    2>/dev/null | awk '/^first [0-9.]+$/ { print $2 }' || true
}

declare -A start first steps rss
for v in ours eog geeqie; do
  start[$v]=$(ms_first "$v" "$work/small/small.jpg" 40c0e0); start[$v]=${start[$v]:--}
  first[$v]=$(ms_first "$v" "$big_first" "${colours[0]}"); first[$v]=${first[$v]:--}

  # Stepping: 10 presses, 1.5 s apart so that the neighbour is preloaded; the peak RSS of the
  # viewer's process is sampled while it steps through all 20 files.
  e=$(run_env "$v-steps")
  next=(); for i in $(seq 1 19); do next+=(--next "${colours[$i]}"); done
  ( env $e "$work/ttp" --at "$(pixel_of "$v")" --rgb "${colours[0]}" --key "$(key_of "$v")" \
      --settle 1500 --timeout 30 "${next[@]}" -- $(command_of "$v" "$big_first") \
      > "$work/steps-$v.txt" 2>/dev/null || true ) &
  ttp=$!
  peak=0
  while kill -0 "$ttp" 2>/dev/null; do
    for pid in $(pgrep -f "^$(command_of "$v" "$big_first" | cut -d' ' -f1)" || true); do
      kb=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
      [ "${kb:-0}" -gt "$peak" ] && peak=$kb
    done
    sleep 0.2
  done
  rss[$v]=$((peak / 1024))
  steps[$v]=$(awk '/^step[0-9]+ [0-9.]+$/ { print $2 }' "$work/steps-$v.txt" | head -n 10 | sort -n \
              | awk '{ a[NR] = $1 } END { if (NR) print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2); else print "-" }')
done

djpeg_ms=$( { /usr/bin/time -f %e djpeg -outfile /dev/null "$big_first"; } 2>&1 | awk '{ printf "%.0f", $1 * 1000 }')
printf '%-8s %10s %10s %12s %10s %10s\n' viewer start-up first first-start step-med peak-MiB
for v in ours eog geeqie; do
  d="-"; [ "${first[$v]}" != "-" ] && [ "${start[$v]}" != "-" ] && d=$(awk -v a="${first[$v]}" -v b="${start[$v]}" 'BEGIN { printf "%.0f", a - b }')
  printf '%-8s %10s %10s %12s %10s %10s\n' "$v" "${start[$v]}" "${first[$v]}" "$d" "${steps[$v]}" "${rss[$v]}"
done
echo "djpeg of the same 6000 x 4000 file: ${djpeg_ms} ms"
for p in eog geeqie; do
  if [ "${steps[$p]}" != "-" ] && [ "${steps[ours]}" != "-" ]; then
    echo "step ratio ours/$p: $(awk -v a="${steps[ours]}" -v b="${steps[$p]}" 'BEGIN { printf "%.2f", a / b }')"
  fi
done
echo "target: step median under 30 ms and below both peers"
