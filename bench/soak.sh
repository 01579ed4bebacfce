#!/usr/bin/env bash
# Memory after a full session: the release program on the screen of an X server (1920x1080,
# openbox), driven by real keys through every feature on one folder of 300 noisy 3000 x 2000
# JPEGs (made by ImageMagick here) followed by an animated GIF, a PDF, a video and a HEIC picture:
#   step     2,500 steps through the JPEGs (Right/Left, turning at either end)
#   trips    100 trips to the folder page and back (Esc; Right and Enter in the grid)
#   edits    200 turns (Ctrl+R): half discarded at once (Ctrl+Z), half held while the next
#            pictures are turned, then discarded on the way back
#   compare  30 compares of the first two pictures (Ctrl+A and a user binding for the compare
#            command in the folder page; the compare window closed with Alt+F4)
#   media    50 rounds of the HEIC picture, the video (a moment of playback), the PDF and the GIF
#   full     50 full screens, on and off (F)
# Each key waits for what it does to show (the window's title, the compare window, the full
# screen's size), then SOAK_STEP_MS (default 40 ms) more, so that the program also preloads.
# After each phase the program is left alone for SOAK_SETTLE_S (default 6 s: its memory is given
# back a few seconds after the last large free) and its VmRSS is read from /proc (with the anonymous
# and file-backed parts and the thread count); the last line is the peak, VmHWM.
# SOAK_ORDER names the phases in the order they run (default "step trips edits compare media
# full"; "trips edits compare media full step" shows what stays from the features while stepping).
# SOAK_SCALE (default 1) divides every count, for a quick look; SOAK_FOLDER keeps the pictures
# between runs; SOAK_SMAPS names a folder for /proc/PID/smaps after each phase. The whole run
# takes about 11 minutes on 8 cores.
# Usage: BENCH_BIN=<bench build dir> bench/soak.sh   (runs itself under xvfb-run)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding korvanelumeno}"
if [ -z "${LUMENO_BENCH_IN_XVFB:-}" ]; then
  LUMENO_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
read -r -a order <<<"${SOAK_ORDER:-step trips edits compare media full}"
scale=${SOAK_SCALE:-1}
pause=$(awk -v ms="${SOAK_STEP_MS:-40}" 'BEGIN { printf "%.3f", ms / 1000 }')
settle=${SOAK_SETTLE_S:-6}
count() { echo $(( ($1 + scale - 1) / scale )); }
work=$(mktemp -d)
wm=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/common.sh"
cc -O2 -o "$work/drive" "$(dirname "$0")/soak-drive.c" -lX11 -lXtst

# openbox: every window at the top left, 1280 x 800, and Alt+F4 closes a window.
cat > "$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <applications>
    <application class="*" type="normal">
      <position force="yes"><x>0</x><y>0</y></position>
      <size><width>1280</width><height>800</height></size>
    </application>
  </applications>
</openbox_config>
EOF
openbox --sm-disable --config-file "$work/rc.xml" >/dev/null 2>&1 &
wm=$!

# --- The folder -------------------------------------------------------------------------------
# The pictures are made when SOAK_FOLDER holds none.
folder=${SOAK_FOLDER:-$work/folder}
mkdir -p "$folder"
started=$(date +%s)
if [ ! -e "$folder/zz4-photo.heic" ]; then
  # 30 noisy pictures, each copied ten times: every file costs a photograph's decoding time.
  for i in $(seq 0 29); do
    printf '%03d %02x%02x%02x\n' "$i" $(( (i * 37) % 200 + 30 )) $(( (i * 91) % 200 + 30 )) $(( (i * 53) % 200 + 30 ))
  done | xargs -P "$(nproc)" -n 2 sh -c '/usr/bin/convert -size 3000x2000 "xc:#$1" -seed "$0" \
    -attenuate 1 +noise Gaussian -quality 90 "'"$folder"'/p$0.jpg"'
  for i in $(seq 30 299); do cp "$folder/$(printf 'p%03d.jpg' $((i % 30)))" "$folder/$(printf 'p%03d.jpg' "$i")"; done
  # The other kinds sort after the JPEGs: zz1 .. zz4.
  /usr/bin/convert -size 480x320 -delay 8 xc:#c03020 xc:#20a040 xc:#3050d0 xc:#d0c020 xc:#a020c0 \
    -loop 0 "$folder/zz1-anim.gif"
  gs -q -sDEVICE=pdfwrite -o "$folder/zz2-doc.pdf" \
    -c "1 1 4 { pop newpath 72 72 moveto 500 700 lineto 8 setlinewidth stroke /Helvetica findfont 48 scalefont setfont 100 400 moveto (Page) show showpage } for"
  ffmpeg -loglevel error -y -f lavfi -i "testsrc=s=1280x720:r=25:d=20" -f lavfi \
    -i "sine=frequency=440:duration=20" -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest "$folder/zz3-clip.mp4"
  /usr/bin/convert -size 3000x2000 xc:#40a0c0 -seed 7 -attenuate 1 +noise Gaussian "$work/heic-source.png"
  heif-enc -q 80 -o "$folder/zz4-photo.heic" "$work/heic-source.png" >/dev/null
  rm -f "$work/heic-source.png"
fi
echo "folder: 300 x 3000x2000 JPEG ($(du -sm "$folder" | cut -f1) MiB with the others), made in $(( $(date +%s) - started )) s"

# --- The program, on fresh settings with a key for the compare command -------------------------
h=$(home soak)
mkdir -p "$h/config/Korvane Lumeno"
cat > "$h/config/Korvane Lumeno/Korvane Lumeno.ini" <<'EOF'
[Controls]
shortcuts="nextImage=Right", "prevImage=Left", "jumpToFirst=Home", "jumpToLast=End", "toggleFullscreen=F", "toggleFitMode=Space", "rotateRight=Ctrl+R", "rotateLeft=Ctrl+L", "discardEdits=Ctrl+Z", "reloadImage=F5", "closeFullScreenOrBackFolderView=Esc", "compare=Ctrl+Shift+C", "exit=Ctrl+Q"
EOF
HOME=$h XDG_CONFIG_HOME=$h/config XDG_CACHE_HOME=$h/cache XDG_DATA_HOME=$h/data \
  XDG_RUNTIME_DIR=$h/runtime NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb \
  "$bin/korvanelumeno" "$folder/p000.jpg" >"$work/program.log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
[ -n "$window" ] || { echo "the program showed no window" >&2; cat "$work/program.log" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true

fail() {
  echo "soak stopped in phase $phase: $*" >&2
  import -window root "$work/stopped.png" 2>/dev/null && cp "$work/stopped.png" /tmp/soak-stopped.png \
    && echo "(screen: /tmp/soak-stopped.png)" >&2
  tail -n 20 "$work/program.log" >&2
  exit 1
}
phase=start
app_title="Korvane Lumeno"
# One helper sends the keys and watches the window (bench/soak-drive.c): a line to it, a line back.
coproc DRIVE { "$work/drive" "$window"; }
ask() { echo "$*" >&"${DRIVE[1]}"; IFS= read -r answer <&"${DRIVE[0]}" || fail "the key helper ended"; }
key() { for combo in "$@"; do ask key "$combo"; [ "$answer" = ok ] || fail "key $combo: $answer"; done; }
# The title shows "[ 12/304 ]  p011.jpg  -  3000 x 2000  -  5.2 MB", with "* " in front while the
# picture holds an edit; the folder page shows the program's name alone.
title_mode() { # wanted: a file name, "* " and a file name, or the program's name
  case "$1" in
    "$app_title") echo "exact $1" ;;
    "* "*) echo "edited ${1#\* }" ;;
    *) echo "file $1" ;;
  esac
}
# Whether the title shows $1 within $2 ms.
title_within() {
  ask title "$(title_mode "$1")" "$2"
  [ "$answer" = ok ] && return 0
  kill -0 "$pid" 2>/dev/null || fail "the program ended"
  return 1
}
# Waits until the title shows $1 (20 s at most), then the step's pause.
wait_title() {
  title_within "$1" 20000 || fail "waited for the title to show \"$1\", got \"${answer#timeout }\""
  sleep "$pause"
}
key_until() { key "$1"; wait_title "$2"; }
# An edit key is pressed again when its picture does not show it within 3 s (counted and
# reported: the program lost the key).
edit_keys_lost=0
edit_until() {
  local tries=0
  key "$1"
  until title_within "$2" 3000; do
    tries=$((tries + 1)); edit_keys_lost=$((edit_keys_lost + 1))
    [ "$tries" -lt 4 ] || fail "waited for the title to show \"$2\", got \"${answer#timeout }\""
    key "$1"
  done
  sleep "$pause"
}
name_of() { printf 'p%03d.jpg' "$1"; }

# Stepping through the JPEGs, turning at either end; $cur is the picture shown.
cur=0 dir=1
step() { # [mark: "* " when the next picture holds an edit]
  if [ $((cur + dir)) -lt 0 ] || [ $((cur + dir)) -gt 299 ]; then dir=$((-dir)); fi
  cur=$((cur + dir))
  key_until "$([ "$dir" = 1 ] && echo Right || echo Left)" "${1:-}$(name_of "$cur")"
}
back_to_jpegs() { # from wherever the media phase left the view
  key_until Home "$(name_of 0)"; cur=0 dir=1
}

wait_title "$(name_of 0)"

phase_step() { for _ in $(seq 1 "$(count 2500)"); do step; done; }
phase_trips() {
  for _ in $(seq 1 "$(count 100)"); do
    key_until Escape "$app_title"
    [ "$cur" -eq 299 ] && dir=-1
    [ "$cur" -eq 0 ] && dir=1
    cur=$((cur + dir))
    key "$([ "$dir" = 1 ] && echo Right || echo Left)" Return
    wait_title "$(name_of "$cur")"
  done
}
phase_edits() {
  local n=0 total; total=$(count 200)
  while [ "$n" -lt "$total" ]; do
    # One turned and discarded on the spot ...
    edit_until ctrl+r "* $(name_of "$cur")"
    edit_until ctrl+z "$(name_of "$cur")"
    step
    n=$((n + 1))
    # ... then one held while the next is turned, and discarded on the way back.
    [ "$n" -lt "$total" ] || break
    edit_until ctrl+r "* $(name_of "$cur")"
    step
    edit_until ctrl+r "* $(name_of "$cur")"
    dir=$((-dir)); step "* "; dir=$((-dir))
    edit_until ctrl+z "$(name_of "$cur")"
    step "* "
    edit_until ctrl+z "$(name_of "$cur")"
    step
    n=$((n + 2))
  done
}
compare_window() { xdotool search --onlyvisible --name ' < --- > ' 2>/dev/null | head -n 1 || true; }
phase_compare() {
  local c deadline
  for _ in $(seq 1 "$(count 30)"); do
    key_until Escape "$app_title"
    key ctrl+a
    sleep "$pause"
    key ctrl+shift+c
    deadline=$(( $(date +%s) + 30 ))
    until c=$(compare_window); [ -n "$c" ]; do
      [ "$(date +%s)" -lt "$deadline" ] || fail "no compare window"
      sleep 0.02
    done
    sleep "$pause"
    xdotool windowactivate --sync "$c" key alt+F4 2>/dev/null || true
    deadline=$(( $(date +%s) + 30 ))
    while [ -n "$(compare_window)" ]; do
      [ "$(date +%s)" -lt "$deadline" ] || fail "the compare window stayed open"
      sleep 0.02
    done
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    # Back to the picture of the grid's current cell.
    key Return
    ask title not "$app_title" 20000
    [ "$answer" = ok ] || fail "Enter in the grid showed no picture"
    sleep "$pause"
    ask gettitle; t=${answer#*]  }
    case "$t" in p[0-9][0-9][0-9].jpg*) cur=$((10#${t:1:3})) ;; esac
  done
}
phase_media() {
  for _ in $(seq 1 "$(count 50)"); do
    key_until End zz4-photo.heic
    key_until Left zz3-clip.mp4
    sleep 0.5
    key_until Left zz2-doc.pdf
    key_until Left zz1-anim.gif
    sleep 0.2
  done
  back_to_jpegs
}
wait_full() { # 1: covering the screen, 0: not
  ask full "$1" 20000
  [ "$answer" = ok ] || fail "the window did not $([ "$1" = 1 ] && echo fill || echo leave) the screen"
  sleep "$pause"
}
phase_full() {
  for _ in $(seq 1 "$(count 50)"); do
    key f; wait_full 1
    key f; wait_full 0
    step
  done
}

# --- Memory, after each phase -----------------------------------------------------------------
field_kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$pid/status"; }
mib() { echo $(( ($1 + 512) / 1024 )); }
printf '%-10s %8s %8s %8s %8s %8s %8s\n' phase seconds rss-MiB anon-MiB file-MiB shmem-MiB threads
sample() { # label seconds
  sleep "$settle"
  printf '%-10s %8s %8s %8s %8s %8s %8s\n' "$1" "$2" "$(mib "$(field_kb VmRSS)")" "$(mib "$(field_kb RssAnon)")" \
    "$(mib "$(field_kb RssFile)")" "$(mib "$(field_kb RssShmem)")" "$(field_kb Threads)"
  [ -z "${SOAK_SMAPS:-}" ] || cp "/proc/$pid/smaps" "$SOAK_SMAPS/smaps-$1" 2>/dev/null || true
}
sample start 0
for phase in "${order[@]}"; do
  t0=$(date +%s)
  "phase_$phase"
  sample "$phase" $(( $(date +%s) - t0 ))
done
sample end -
echo "peak VmHWM: $(mib "$(field_kb VmHWM)") MiB (counts divided by $scale; edit keys pressed again: $edit_keys_lost)"
echo "goal: under 400 MiB at the end; after stepping alone within the peak of bench/startup.sh (0.9 x geeqie's)"
key ctrl+q
for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill "$pid" 2>/dev/null || true
pid=""
