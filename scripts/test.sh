#!/usr/bin/env bash
# Builds everything and runs every test. Set DROX_SANITIZE=ON for ASan and UBSan.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
pasta="$(bash "$raiz/scripts/build.sh" | tail -n 1)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$raiz/.ci/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$pasta"
ctest --output-on-failure -j "${DROX_JOBS:-$(nproc)}" --timeout 600
