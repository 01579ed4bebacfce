#!/usr/bin/env bash
# Quitting: the time from the quit key to the end of the process, on an ordinary folder after a
# few pictures, a PDF and a video were shown (the video still playing), beside eog and geeqie
# doing the same with their own keys (eog closes its only window with Ctrl+W). Each viewer runs
# five times on a fresh home; the median is printed. For ours the state file must have been
# written by the quit: a quit that skips it is no figure. Target: under 300 ms.
# Usage: BENCH_BIN=<bench build dir> bench/quit.sh   (runs itself under xvfb-run with openbox)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding korvanelumeno}"
if [ -z "${LUMENO_BENCH_IN_XVFB:-}" ]; then
  LUMENO_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
work=$(mktemp -d)
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT

folder="$work/folder"
mkdir -p "$folder"
for c in c03020 20a040 3050d0; do
  convert -size 3000x2000 "xc:#$c" -quality 90 "$folder/p-$c.jpg"
done
gs -q -sDEVICE=pdfwrite -o "$folder/q-page.pdf" -c "newpath 72 72 moveto 500 700 lineto 8 setlinewidth stroke showpage"
ffmpeg -loglevel error -y -f lavfi -i "testsrc=s=1280x720:r=25:d=30" -f lavfi \
  -i "sine=frequency=440:duration=30" -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest "$folder/r-clip.mp4"
first="$folder/p-c03020.jpg"

source "$(dirname "$0")/common.sh"
command_of() { case "$1" in ours) echo "$bin/korvanelumeno" ;; *) echo "$1" ;; esac; }
next_key() { case "$1" in geeqie) echo space ;; *) echo Right ;; esac; }
quit_key() { case "$1" in eog) echo ctrl+w ;; *) echo ctrl+q ;; esac; }
now_ms() { date +%s%3N; }

one_run() { # viewer -> ms, or nothing
  local v=$1 h pid window watchdog status t0 t1 state
  h=$(home "$v-$RANDOM")
  HOME=$h XDG_CONFIG_HOME=$h/config XDG_CACHE_HOME=$h/cache XDG_DATA_HOME=$h/data \
    XDG_RUNTIME_DIR=$h/runtime NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb \
    "$(command_of "$v")" "$first" >/dev/null 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
  if [ -z "$window" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; return; fi
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 1
  # The other pictures, the PDF and the video, each given a moment on screen.
  for _ in 1 2 3 4; do
    xdotool key "$(next_key "$v")"
    sleep 1
  done
  sleep 1
  # A viewer that has not ended 20 s after the key is killed, and its run gives no figure.
  ( trap 'kill "$nap" 2>/dev/null; exit 0' TERM; sleep 20 & nap=$!; wait "$nap"; kill -9 "$pid" 2>/dev/null ) &
  watchdog=$!
  t0=$(now_ms)
  xdotool key "$(quit_key "$v")"
  wait "$pid" 2>/dev/null && status=0 || status=$?
  t1=$(now_ms)
  kill "$watchdog" 2>/dev/null || true
  [ "$status" -eq 137 ] && return
  if [ "$v" = ours ]; then
    state=$(find "$h/config" -name savedState.ini -newermt "@$((t0 / 1000))" | head -n 1)
    [ -z "$state" ] && { echo "ours: no state file written by the quit" >&2; return; }
  fi
  echo $((t1 - t0))
}


# Five rounds, the viewers taking turns in each, so that all meet the same load.
declare -A quit runs
for _ in 1 2 3 4 5; do
  for v in ours eog geeqie; do runs[$v]+="$(one_run "$v") "; done
done
for v in ours eog geeqie; do
  quit[$v]=$(echo "${runs[$v]}" | tr ' ' '\n' | grep -E '^[0-9]+$' | median || echo -)
  echo "$v runs (ms): ${runs[$v]}"
done
printf '%-8s %10s\n' viewer quit-ms
for v in ours eog geeqie; do printf '%-8s %10s\n' "$v" "${quit[$v]}"; done
for p in eog geeqie; do
  if [ "${quit[$p]}" != "-" ] && [ "${quit[ours]}" != "-" ]; then
    echo "quit ratio ours/$p: $(ratio "${quit[ours]}" "${quit[$p]}")"
  fi
done
echo "target: ours under 300 ms, the state file written"
