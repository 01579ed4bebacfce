#!/usr/bin/env bash
# File commands, side by side with the shell's tools in one run:
#   copy     a folder of 2,000 files (1 GiB in all) copied into the folder open in the window
#            (offscreen) as a drop does, beside cp -a of the same folder; each side RUNS times
#            (default 3) in turn, the copy removed and the disk flushed (sync) between runs,
#            median counted; target ratio at or below 1.2; also the longest stall of the
#            window's event loop from the drop until 500 ms after the copy; target under 50 ms
#   delete   1,000 small pictures selected in the folder page and deleted through the controller
#            and the window (offscreen, the question answered Yes), beside rm of the same files;
#            also the longest stall of the window's event loop from the answer until 500 ms
#            after the command; target under 200 ms
#   leftovers the whole program started on the first picture of a folder of 100,000 files with
#            20,000 copies beside them under the names a save's backup takes (which the program
#            looks for and names), beside the same folder without them: the command line to the
#            picture on screen (time-to-pixel, under xvfb-run), the two alternating, median of
#            RUNS each (default 9 here); target ratio at or below 1.1
# Usage: BENCH_BIN=<bench build dir> bench/files.sh [copy|delete|leftovers ...]
#   (FILES_FOLDER: where to work, default TMPDIR; no part named runs them all; runs itself under
#   xvfb-run for the leftovers)
set -euo pipefail
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(copy delete leftovers)
for p in "${parts[@]}"; do
  case "$p" in copy|delete|leftovers) ;; *) echo "files.sh: no part named $p" >&2; exit 2 ;; esac
done
wanted() { local p; for p in "${parts[@]}"; do [ "$p" = "$1" ] && return 0; done; return 1; }
if wanted leftovers && [ -z "${LUMENO_BENCH_IN_XVFB:-}" ]; then
  LUMENO_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
bin_dir="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_files and korvanelumeno}"
bin="$bin_dir/bench_files"
runs="${RUNS:-3}"
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${FILES_FOLDER:-${TMPDIR:-/tmp}}/lumeno-files.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
source "$(dirname "$0")/common.sh"
seconds_of() { # command... -> seconds it took
  local s e
  s=$(date +%s%N); "$@"; e=$(date +%s%N)
  awk -v ns="$((e - s))" 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)"

# --- Copy of a folder --------------------------------------------------------------------------
if wanted copy; then
"$bin" make-tree "$work/tree" 2000 1024
sync
ours=(); stalls=(); peer=()
for ((i = 0; i < runs; i++)); do
  mkdir -p "$work/ours" "$work/peer"
  read -r s stall < <("$bin" copy "$work/tree" "$work/ours")
  ours+=("$s"); stalls+=("$stall")
  rm -rf "$work/ours"; sync
  peer+=("$(seconds_of cp -a "$work/tree" "$work/peer/")")
  rm -rf "$work/peer"; sync
done
o=$(printf '%s\n' "${ours[@]}" | median); p=$(printf '%s\n' "${peer[@]}" | median)
echo "copy of a folder of 2,000 files (1 GiB) into another folder, median s of $runs: ours $o, cp -a $p"
echo "  runs: ours ${ours[*]}; cp -a ${peer[*]}"
echo "ratio ours/cp -a: $(ratio "$o" "$p") (target <= 1.2)"
st=$(printf '%s\n' "${stalls[@]}" | sort -n | tail -1)
echo "longest event-loop stall of the window during the copy: ${st} ms (runs: ${stalls[*]}; target < 50 ms)"
rm -rf "$work/tree"
fi

# --- Delete of a selection in the folder page --------------------------------------------------
if wanted delete; then
ours=(); stalls=(); peer=()
for ((i = 0; i < runs; i++)); do
  "$bin" make-pictures "$work/pics" 1000
  read -r s stall count < <("$bin" delete "$work/pics")
  [ "$count" = 1000 ] || { echo "the folder page listed $count files instead of 1000" >&2; exit 1; }
  ours+=("$s"); stalls+=("$stall")
  "$bin" make-pictures "$work/pics" 1000
  peer+=("$(seconds_of rm -f -- "$work"/pics/*.png)")
  [ -z "$(ls -A "$work/pics")" ] || { echo "rm left files behind" >&2; exit 1; }
done
o=$(printf '%s\n' "${ours[@]}" | median); p=$(printf '%s\n' "${peer[@]}" | median)
st=$(printf '%s\n' "${stalls[@]}" | sort -n | tail -1)
echo "delete of 1,000 selected files in the folder page, median s of $runs: ours $o, rm $p"
echo "  runs: ours ${ours[*]}; rm ${peer[*]}"
echo "ratio ours/rm: $(ratio "$o" "$p")"
echo "longest event-loop stall of the window during the delete: ${st} ms (runs: ${stalls[*]}; target < 200 ms)"
fi

# --- First picture of a folder beside the copies interrupted saves left ------------------------
if wanted leftovers; then
build_ttp "$root" "$work/ttp"
colour=30a050
"$bin" make-listing "$work/plain" 100000 0 "$colour"
"$bin" make-listing "$work/left" 100000 20000 "$colour"
sync
echo "folders: $(ls -f "$work/plain" | wc -l) and $(ls -f "$work/left" | wc -l) names (with . and ..)"
# The probe watches the picture's top left, away from the middle, where the zoom indicator and
# the message naming the copies show.
first_picture() { # side, run
  local h; h=$(home "$1-$2")
  env HOME="$h" XDG_CONFIG_HOME="$h/config" XDG_CACHE_HOME="$h/cache" XDG_DATA_HOME="$h/data" \
    XDG_RUNTIME_DIR="$h/runtime" QT_QPA_PLATFORM=xcb \
    "$work/ttp" --at 250,200 --rgb "$colour" --timeout 120 -- "$bin_dir/korvanelumeno" "$work/$1/000000.png" \
    2>/dev/null | awk '$1 == "first" { print $2 }'
}
plain=(); left=()
starts=${RUNS:-9}
# A first start of each reads the folders into the cache, as the runs that count find them.
first_picture plain warm >/dev/null; first_picture left warm >/dev/null
for ((i = 0; i < starts; i++)); do
  plain+=("$(first_picture plain "$i")")
  left+=("$(first_picture left "$i")")
done
p=$(printf '%s\n' "${plain[@]}" | median); l=$(printf '%s\n' "${left[@]}" | median)
echo "first picture of a folder of 100,000 files, median ms of $starts: with 20,000 copies left by saves $l, without $p"
echo "  runs: with ${left[*]}; without ${plain[*]}"
echo "ratio with/without: $(ratio "$l" "$p") (target <= 1.1)"
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
