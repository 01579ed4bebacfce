# What the benchmark scripts share; sourced by them after they have set $work.

# The median of the numbers on standard input, one per line; "-" when there are none.
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR) print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2); else print "-" }'; }

# a / b to two places; "-" when either is missing or b is zero.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }

# A fresh home for one start of a viewer under $work (config, cache, data and a 0700 runtime
# folder); further folders below it may be named. Prints its path.
home() {
  local h="$work/home-$1"
  shift
  mkdir -p "$h"/{config,cache,data,runtime}
  for extra in "$@"; do mkdir -p "$h/$extra"; done
  chmod 700 "$h/runtime"
  echo "$h"
}

# Builds the screen-latency probe from the shared tools beside the repository (TTP_SOURCE names
# another copy) as the given file. A linked worktree lies elsewhere: the shared tools sit beside
# its main checkout.
build_ttp() { # repository root, output file
  local source=${TTP_SOURCE:-} common
  if [ -z "$source" ]; then
    source="$1/../shared/tools/time-to-pixel.c"
    common=$(git -C "$1" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
    if [ ! -e "$source" ] && [ -n "$common" ]; then
      source="$(dirname "$common")/../shared/tools/time-to-pixel.c"
    fi
  fi
  cc -O2 -o "$2" "$source" -lX11 -lXtst
}
