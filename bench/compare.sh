#!/usr/bin/env bash
# The compare window, in one run:
#   compare command  the folder page's Compare button clicked with two 6000 x 4000 pictures
#                    selected -> each picture on screen in its pane (a probe on a pixel of each
#                    pane, one program run per probe), median of RUNS; target under 1 s and below
#                    twice our own first picture (command line -> the same kind of 6000 x 4000
#                    picture on screen, measured here in the same run); beside geeqie's split view
#                    of the same two files, driven by its keys: geeqie started on the first file,
#                    then "u" (split side by side: both panes show the first file), Alt+Right (the
#                    right pane) and space (its next file: the second picture)
#   wheel zoom       paint time of each frame of a synchronised wheel zoom of two 24 MP panes
#                    (offscreen, from the fit and from 1:1); target median under 8 ms
# Usage: BENCH_BIN=<bench build dir> bench/compare.sh   (runs itself under xvfb-run; RUNS, default 5)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding korvanelumeno and bench_compare}"
runs="${RUNS:-5}"
if [ -z "${LUMENO_BENCH_IN_XVFB:-}" ]; then
  LUMENO_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
work=$(mktemp -d)
# Each viewer started here is ended by its own run; one left behind by an interruption loses its
# display when xvfb-run ends the X server.
trap 'rm -rf "$work"' EXIT
ttp_source=${TTP_SOURCE:-}
if [ -z "$ttp_source" ]; then
  ttp_source="$root/../shared/tools/time-to-pixel.c"
  common=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
  if [ ! -e "$ttp_source" ] && [ -n "$common" ]; then
    ttp_source="$(dirname "$common")/../shared/tools/time-to-pixel.c"
  fi
fi
cc -O2 -o "$work/ttp" "$ttp_source" -lX11 -lXtst
source "$(dirname "$0")/common.sh"
larger() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-") print "-"; else print (a > b ? a : b) }'; }

# The first picture: left half yellow, right half purple, so that a probe in its right half
# changes colour when geeqie narrows its pane; the second: green with a photograph's noise.
half_left=d0b020; half_right=a020c0; second=20a040
mkdir -p "$work/pictures"
QT_QPA_PLATFORM=offscreen "$bin/bench_compare" halves "$work/pictures/a-halves.jpg" "$half_left" "$half_right"
QT_QPA_PLATFORM=offscreen "$bin/bench_startup" make "$work/pictures/b-green.jpg" 6000 4000 "$second" 1
first_file="$work/pictures/a-halves.jpg"
second_file="$work/pictures/b-green.jpg"

run_env() {
  local h; h=$(home "$1")
  echo "HOME=$h XDG_CONFIG_HOME=$h/config XDG_CACHE_HOME=$h/cache XDG_DATA_HOME=$h/data XDG_RUNTIME_DIR=$h/runtime NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb"
}
# "first <ms>" of a probe, or nothing. The probe gives up when its command ends, so a command
# that only sends input stays until the probe ends it.
probe() { "$work/ttp" "$@" 2>/dev/null | awk '/^first [0-9.]+$/ { print $2 }' || true; }
# Whether the pixel shows the colour already (then an input cannot be timed by it).
showing() { [ -n "$(probe --at "$1" --rgb "$2" --timeout 1 -- sleep 5)" ]; }
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# --- Our first picture ------------------------------------------------------------------------
# Ours opens at 100,100 (960 x 600); the probe sits left of the zoom indicator in the middle.
samples=()
for ((i = 0; i < runs; i++)); do
  ms=$(env $(run_env "first-$i") "$work/ttp" --at 400,350 --rgb "$second" --timeout 30 -- \
         "$bin/korvanelumeno" "$second_file" 2>/dev/null | awk '/^first [0-9.]+$/ { print $2 }' || true)
  [ -n "$ms" ] && samples+=("$ms")
done
first_ms=-; [ "${#samples[@]}" -gt 0 ] && first_ms=$(printf '%s\n' "${samples[@]}" | median)

# --- Our compare command ----------------------------------------------------------------------
# The compare window opens on a 1920 x 1080 screen at 320,180, 1280 x 720, its panes side by side
# in the order of selection: Ctrl+A selects the green picture first, so the left pane shows it
# and the right pane the halves (probed in their right half). Had the order changed, no probe
# would match and the run would give no figure rather than a wrong one.
settle="${SETTLE:-4}"
ours_compare() { # pane -> ms or nothing
  local at colour e pid window page button
  case "$1" in left) at=640,540; colour=$second ;; right) at=1440,540; colour=$half_right ;; esac
  e=$(run_env "compare-$1-$RANDOM")
  env $e "$bin/korvanelumeno" "$work/pictures" >/dev/null 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  if [ -z "$window" ]; then stop "$pid"; return; fi
  # The thumbnails are made before anything is timed; then both pictures are selected (a click
  # into the grid's empty part gives it the keyboard) and the pointer waits on the button.
  sleep "$settle"
  read -r ww wh < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
  xdotool mousemove --window "$window" $((ww - 60)) $((wh - 60)) click 1
  xdotool key ctrl+a
  sleep 0.5
  import -window "$window" "$work/page.png"
  button=$(QT_QPA_PLATFORM=offscreen "$bin/bench_compare" button "$work/page.png" || true)
  if [ -z "$button" ] || showing "$at" "$colour"; then stop "$pid"; return; fi
  xdotool mousemove --window "$window" $button
  sleep 0.3
  probe --at "$at" --rgb "$colour" --timeout 30 -- sh -c 'xdotool click 1; exec sleep 120'
  [ -n "${SHOTS:-}" ] && sleep 1 && import -window root "$SHOTS/ours-$1.png"
  stop "$pid"
}

# --- geeqie's split view ----------------------------------------------------------------------
# geeqie opens at the top left (720 x 540), its image pane right of the file lists. Before the
# split the first picture fills the pane; after "u" the left pane shows it narrower, so the probe
# at 420,250 turns from its left half's colour to its right half's; the probe at 600,250 turns
# to the second picture when the right pane has moved on to it.
geeqie_compare() { # pane -> ms or nothing
  local at colour e pid
  case "$1" in left) at=420,250; colour=$half_right ;; right) at=600,250; colour=$second ;; esac
  e=$(run_env "geeqie-$1-$RANDOM")
  env $e geeqie "$first_file" >/dev/null 2>&1 &
  pid=$!
  # The first picture on screen, settled, before the keys.
  if [ -z "$(probe --at 600,250 --rgb "$half_right" --timeout 30 -- sleep 60)" ] || showing "$at" "$colour"; then
    stop "$pid"; return
  fi
  sleep "$settle"
  xdotool mousemove 480 250
  sleep 0.3
  probe --at "$at" --rgb "$colour" --timeout 30 -- sh -c 'xdotool key u alt+Right space; exec sleep 120'
  [ -n "${SHOTS:-}" ] && sleep 1 && import -window root "$SHOTS/geeqie-$1.png"
  stop "$pid"
}

declare -A compare
for v in ours geeqie; do
  for pane in left right; do
    samples=()
    for ((i = 0; i < runs; i++)); do
      ms=$(${v}_compare "$pane")
      [ -n "$ms" ] && samples+=("$ms")
    done
    compare[$v-$pane]=-
    [ "${#samples[@]}" -gt 0 ] && compare[$v-$pane]=$(printf '%s\n' "${samples[@]}" | median)
  done
  compare[$v]=$(larger "${compare[$v-left]}" "${compare[$v-right]}")
done

echo "our first picture, command line -> 6000 x 4000 on screen: median ${first_ms} ms"
printf '%-8s %10s %10s %10s\n' viewer left-ms right-ms both-ms
for v in ours geeqie; do
  printf '%-8s %10s %10s %10s\n' "$v" "${compare[$v-left]}" "${compare[$v-right]}" "${compare[$v]}"
done
echo "ratio ours/first picture: $(ratio "${compare[ours]}" "$first_ms") (target: under 1000 ms and below 2)"
echo "ratio ours/geeqie: $(ratio "${compare[ours]}" "${compare[geeqie]}")"
echo "(ours from the click on the Compare button; geeqie from the keys u, Alt+Right, space; each"
echo " includes starting a shell and xdotool)"

# --- Synchronised wheel zoom ------------------------------------------------------------------
read -r fit_med fit_p90 one_med one_p90 frames < <(QT_QPA_PLATFORM=offscreen "$bin/bench_compare" zoom "$((runs * 2))")
echo "synchronised wheel zoom, two 24 MP panes in a 1280 x 720 window, $frames frames, paint ms:"
echo "  from the fit: median ${fit_med}, p90 ${fit_p90}; from 1:1: median ${one_med}, p90 ${one_p90} (target: median under 8 ms)"
