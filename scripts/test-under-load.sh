#!/usr/bin/env bash
# Runs the whole test suite (scripts/test.sh) while the machine is loaded four times over:
# stress-ng keeps 4 x nproc processes busy on the CPU for as long as the tests run. The suite
# must pass like this: tests wait for conditions, not for durations.
# Usage: scripts/test-under-load.sh [extra ctest arguments]
#   LOAD_FACTOR (default 4) sets the busy processes per core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
factor="${LOAD_FACTOR:-4}"
workers=$(( factor * $(nproc) ))

# The build comes first and unloaded: the load is there for the tests.
build_start=$(date +%s)
"$root/scripts/test.sh" --build-only
build_end=$(date +%s)

# Stops by itself after 3 hours should this script be killed before it can stop it.
stress-ng --cpu "$workers" --timeout 3h --quiet &
load_pid=$!
trap 'kill "$load_pid" 2>/dev/null || true; wait "$load_pid" 2>/dev/null || true' EXIT
sleep 5
echo "Load: $workers busy processes on $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"

run_start=$(date +%s)
status=0
"$root/scripts/test.sh" "$@" || status=$?
run_end=$(date +%s)

echo
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Build: $((build_end - build_start)) s; tests under load: $((run_end - run_start)) s; ctest status $status"
exit "$status"
