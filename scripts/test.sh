#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UBSan (in build-test/) and runs them with ctest,
# then lists every test case that was skipped inside a test program, with its reason (ctest
# counts such a program as passed). Exits with ctest's status.
# Usage: scripts/test.sh [extra ctest arguments, e.g. -R core/]
#        scripts/test.sh --build-only   (installs and builds, runs nothing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build test
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMENO_SANITIZE=ON -DLUMENO_WERROR=ON \
      -DLUMENO_BUILD_TESTS=ON -DLUMENO_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-test"
if [ "${1:-}" = "--build-only" ]; then
  exit 0
fi
cd "$root/build-test"
export ASAN_OPTIONS=detect_leaks=0
export QT_QPA_PLATFORM=offscreen
log="$root/build-test/Testing/Temporary/LastTest.log"
rm -f "$log"
status=0
ctest --output-on-failure -j "$(nproc)" "$@" || status=$?

# QtTest reports a skipped case as "SKIP   : Class::function(row) reason"; ctest keeps every
# test program's output in its log.
if [ -f "$log" ]; then
  skipped=$(grep -E '^SKIP +: ' "$log" | sed -E 's/^SKIP +: //' | sort || true)
  if [ -n "$skipped" ]; then
    echo
    echo "Test cases skipped inside test programs ($(wc -l <<<"$skipped")):"
    sed 's/^/  /' <<<"$skipped"
  else
    echo
    echo "No test case was skipped inside a test program."
  fi
fi
exit "$status"
