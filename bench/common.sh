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
