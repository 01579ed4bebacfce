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
# Usage: BENCH_BIN=<bench build dir> bench/files.sh   (FILES_FOLDER: where to work, default TMPDIR)
set -euo pipefail
bin="${BENCH_BIN:?set BENCH_BIN to the folder holding bench_files}/bench_files"
runs="${RUNS:-3}"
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

# --- Delete of a selection in the folder page --------------------------------------------------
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
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
