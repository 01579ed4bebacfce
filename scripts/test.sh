#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UBSan (in build-test/) and runs them with ctest.
# Usage: scripts/test.sh [extra ctest arguments, e.g. -R core/]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMENO_SANITIZE=ON -DLUMENO_WERROR=ON \
      -DLUMENO_BUILD_TESTS=ON -DLUMENO_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-test"
cd "$root/build-test"
export ASAN_OPTIONS=detect_leaks=0
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc)" "$@"
