#!/usr/bin/env bash
# Configures and builds. DROX_SANITIZE=ON builds with ASan and UBSan in its own folder.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/setup.sh" >&2

sanitize="${DROX_SANITIZE:-OFF}"
if [ "$sanitize" = "ON" ]; then
  pasta="${DROX_BUILD_DIR:-$raiz/build-asan}"
  tipo=Debug
  # Line tables only: the sanitizers' reports keep files and lines, and the
  # build spends a fifth less time writing debug information.
  extra=(-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1")
else
  pasta="${DROX_BUILD_DIR:-$raiz/build}"
  tipo=RelWithDebInfo
  extra=()
fi
# DROX_FUZZ=ON (clang only) adds the fuzz targets to the same build; unset, the
# folder keeps what it was configured with.
cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE="$tipo" -DDROX_SANITIZE="$sanitize" \
  -DDROX_TESTS="${DROX_TESTS:-ON}" ${DROX_FUZZ:+-DDROX_FUZZ="$DROX_FUZZ"} "${extra[@]}" >&2
cmake --build "$pasta" -j "${DROX_JOBS:-$(nproc)}" ${DROX_TARGET:+--target "$DROX_TARGET"} >&2
echo "$pasta"
