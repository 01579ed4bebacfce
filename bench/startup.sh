#!/usr/bin/env bash
# The whole program on the screen of an X server (1920x1080, openbox placing every window at
# 1280 x 800), beside eog and geeqie on the same files, in interleaved rounds (BENCH_ROUNDS,
# default 3: each round runs every measure of every viewer once, with fresh settings for every
# start). Pictures: noisy 6000 x 4000 JPEGs made by ImageMagick here, so that they cost a
# photograph's decoding time.
#   start-up   command line -> an 800 x 600 picture on screen
#   first      command line -> a 24 MP picture on screen
#   jump       Home from the sixth picture -> the first one on screen (it was not preloaded)
#   step       next-picture key -> the next (preloaded) picture on screen, median of 11 steps
#              1.5 s apart; target under 16 ms
#   peak       peak RSS (MiB) while the 12 pictures of the folder, six pictures twice, are shown
#   full       ours only: command line -> the full picture in place of the screen-sized first
#              one (the program's log), and that minus first: how long a zoom to 1:1 right
#              after the first paint waits for full sharpness
# Each round's figures are printed, then the medians and the ratios to geeqie.
# Usage: BENCH_BIN=<bench build dir> bench/startup.sh   (runs itself under xvfb-run)
#        BENCH_JPEG=camera or BENCH_JPEG=progressive for the other kinds of JPEG (see below)
#        BENCH_ROUNDS=1 BENCH_VIEWERS=ours ... for a quick look at our own figures
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding korvanelumeno}"
if [ -z "${LUMENO_BENCH_IN_XVFB:-}" ]; then
  LUMENO_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
rounds=${BENCH_ROUNDS:-3}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
work=$(mktemp -d)
wm=""
cleanup() { [ -n "$wm" ] && kill "$wm" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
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

# openbox puts every window at the top left, 1280 x 800.
cat > "$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application class="*">
      <position force="yes"><x>0</x><y>0</y></position>
      <size><width>1280</width><height>800</height></size>
    </application>
  </applications>
</openbox_config>
EOF
openbox --sm-disable --config-file "$work/rc.xml" >/dev/null 2>&1 &
wm=$!
sleep 1

# The kind of JPEG (BENCH_JPEG): noisy (quality 90, 4:2:0, no restart markers: the default),
# camera (quality 95, 4:2:2, a restart marker every row, as cameras write) or progressive.
kind=${BENCH_JPEG:-noisy}
case "$kind" in
  noisy|camera|progressive) ;;
  *) echo "error: BENCH_JPEG is noisy, camera or progressive" >&2; exit 2 ;;
esac
# Six colours far apart (the probe allows 48 per channel for the noise), twice: p00..p11.
colours=(c03020 20a040 3050d0 d0c020 a020c0 20c0c0)
mkdir -p "$work/big" "$work/small"
for i in $(seq 0 11); do
  printf '%s %s\n' "$(printf %02d "$i")" "${colours[$((i % 6))]}"
done | BENCH_KIND="$kind" xargs -P 4 -n 2 sh -c 'out="'"$work"'/big/p$0.jpg"
  case "$BENCH_KIND" in
    noisy) /usr/bin/convert -size 6000x4000 "xc:#$1" -seed "$0" -attenuate 1 +noise Gaussian -quality 90 "$out" ;;
    camera) /usr/bin/convert -size 6000x4000 "xc:#$1" -seed "$0" -attenuate 1 +noise Gaussian ppm:- \
              | cjpeg -quality 95 -sample 2x1 -restart 1 >"$out" ;;
    progressive) /usr/bin/convert -size 6000x4000 "xc:#$1" -seed "$0" -attenuate 1 +noise Gaussian \
                   -quality 90 -interlace JPEG "$out" ;;
  esac'
/usr/bin/convert -size 800x600 xc:#40c0e0 -seed 99 -attenuate 1 +noise Gaussian -quality 90 \
  "$work/small/small.jpg"
echo "pictures: 12 x 6000x4000 $kind JPEG, $(stat -c %s "$work/big/p00.jpg") bytes the first"

run_env() { # name -> env assignments for a fresh private home
  local h="$work/home-$1-$RANDOM$RANDOM"
  mkdir -p "$h"/{config,cache,data,runtime}; chmod 700 "$h/runtime"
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
# Inside the picture of every viewer at 1280 x 800 (geeqie's file list takes the left part),
# away from the middle, where our zoom indicator flashes after a scale change.
at="820,430"
next_key() { case "$1" in geeqie) echo space ;; *) echo Right ;; esac; }
probe=("$work/ttp" --at "$at" --tol 48 --timeout 60)
field() { awk -v k="$1" '$1 == k { print $2; exit }'; }

# One start: prints "first <ms>" (and for ours, "full <ms>" from its log: given the colour of
# the next picture, ours is kept running 3 s after the first one shows, then steps on).
measure_first() { # viewer file colour [next colour]
  local e log stay=(); e=$(run_env "$1"); log="$work/log-$RANDOM$RANDOM"
  [ "$1" = ours ] && [ -n "${4:-}" ] && stay=(--key Right --settle 3000 --next "$4")
  env $e QT_LOGGING_RULES="lumeno.app.debug=true" QT_MESSAGE_PATTERN="%{time process} %{message}" \
    "${probe[@]}" --rgb "$3" "${stay[@]}" -- $(command_of "$1" "$2") > "$log.out" 2> "$log.err" || true
  awk '$1 == "first"' "$log.out"
  if [ "$1" = ours ]; then
    awk '/Full picture in place/ { printf "full %.0f\n", $1 * 1000; exit }' "$log.err"
  fi
}
ms_first() { measure_first "$@" | field first; }

# Home from the sixth picture: the first one, not preloaded.
ms_jump() { # viewer
  local e; e=$(run_env "$1")
  env $e "${probe[@]}" --rgb "${colours[5]}" --key Home --settle 1500 --next "${colours[0]}" \
    -- $(command_of "$1" "$work/big/p05.jpg") 2>/dev/null | field step1 || true
}

# Steps through the twelve pictures; prints the median step and the peak RSS in MiB.
steps_and_peak() { # viewer
  local v=$1 e next=() peak=0 kb ttp_pid
  e=$(run_env "$v")
  for i in $(seq 1 11); do next+=(--next "${colours[$((i % 6))]}"); done
  ( env $e "${probe[@]}" --rgb "${colours[0]}" --key "$(next_key "$v")" --settle 1500 "${next[@]}" \
      -- $(command_of "$v" "$work/big/p00.jpg") > "$work/steps.txt" 2>/dev/null || true ) &
  ttp_pid=$!
  local exe; exe=$(command_of "$v" x | cut -d' ' -f1)
  while kill -0 "$ttp_pid" 2>/dev/null; do
    for pid in $(pgrep -f "^$exe" || true); do
      kb=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
      [ "${kb:-0}" -gt "$peak" ] && peak=$kb
    done
    sleep 0.1
  done
  local median
  median=$(awk '/^step[0-9]+ [0-9.]+$/ { print $2 }' "$work/steps.txt" | sort -n \
           | awk '{ a[NR] = $1 } END { if (NR) print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2); else print "-" }')
  echo "$median $((peak / 1024))"
}

# BENCH_VIEWERS narrows the run to some of the viewers (a space-separated list).
read -r -a viewers <<<"${BENCH_VIEWERS:-ours eog geeqie}"
declare -A all
printf '%-6s %-7s %9s %9s %9s %9s %9s %9s\n' round viewer start-up first jump step peak full
for r in $(seq 1 "$rounds"); do
  for v in "${viewers[@]}"; do
    s=$(ms_first "$v" "$work/small/small.jpg" 40c0e0); s=${s:--}
    out=$(measure_first "$v" "$work/big/p00.jpg" "${colours[0]}" "${colours[1]}")
    f=$(field first <<<"$out"); f=${f:--}
    full=$(field full <<<"$out"); full=${full:--}
    j=$(ms_jump "$v"); j=${j:--}
    read -r st pk <<<"$(steps_and_peak "$v")"
    for m in start:$s first:$f jump:$j step:$st peak:$pk full:$full; do
      all[$v,${m%%:*}]+="${m#*:} "
    done
    printf '%-6s %-7s %9s %9s %9s %9s %9s %9s\n' "$r" "$v" "$s" "$f" "$j" "$st" "$pk" \
      "$([ "$v" = ours ] && echo "$full" || echo)"
  done
done

median() { tr ' ' '\n' | { grep -E '^[0-9.]+$' || true; } | sort -n \
  | awk '{ a[NR] = $1 } END { if (NR) print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2); else print "-" }'; }
declare -A med
echo
printf '%-6s %-7s %9s %9s %9s %9s %9s %9s\n' median viewer start-up first jump step peak full
for v in "${viewers[@]}"; do
  for m in start first jump step peak full; do med[$v,$m]=$(median <<<"${all[$v,$m]:-}"); done
  printf '%-6s %-7s %9s %9s %9s %9s %9s %9s\n' "" "$v" "${med[$v,start]}" "${med[$v,first]}" \
    "${med[$v,jump]}" "${med[$v,step]}" "${med[$v,peak]}" "$([ "$v" = ours ] && echo "${med[$v,full]}" || echo)"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a ~ /^[0-9.]+$/ && b ~ /^[0-9.]+$/ && b > 0) printf "%.2f", a / b; else print "-" }'; }
echo
for m in start first jump step peak; do
  echo "ours/geeqie $m: $(ratio "${med[ours,$m]:-}" "${med[geeqie,$m]:-}")   ours/eog $m: $(ratio "${med[ours,$m]:-}" "${med[eog,$m]:-}")"
done
echo "ours: full picture in place ${med[ours,full]} ms after the start; sharp at 1:1 $(awk -v a="${med[ours,full]}" -v b="${med[ours,first]}" 'BEGIN { if (a ~ /^[0-9.]+$/ && b ~ /^[0-9.]+$/) printf "%.0f", (a > b ? a - b : 0); else print "-" }') ms after the first paint"
echo "targets: first and jump <= 0.5 x geeqie; step < 16 ms and <= 0.5 x geeqie; peak <= 0.9 x geeqie"
