#!/usr/bin/env bash
# Runs the tests of the program's own FFmpeg playback engine once under ThreadSanitizer, in a
# build of its own (build-tsan), to find races between the demux, decode and sound threads.
# Not part of CI: a ThreadSanitizer build is slow and is run by hand after changing the engine.
# Usage: scripts/tsan-video.sh [extra test arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMENO_SANITIZE=OFF \
      -DLUMENO_BUILD_TESTS=ON -DLUMENO_BUILD_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
# Qt itself is not built for ThreadSanitizer: the build's own helpers (the icon renderer) run
# with reports off, and the tests' reports inside Qt alone are suppressed.
TSAN_OPTIONS="report_bugs=0 exitcode=0" nice cmake --build build-tsan -j"${JOBS:-3}" --target test_video
export TSAN_OPTIONS="halt_on_error=0 die_after_fork=0 second_deadlock_stack=1 report_signal_unsafe=0 suppressions=$PWD/scripts/tsan-video.supp"
status=0
QT_QPA_PLATFORM=offscreen build-tsan/bin/test_video FfplayerEngineTest "$@" || status=$?
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    build-tsan/bin/test_video IQOpenGLVideoWidgetTest "$@" || status=$?
exit $status
