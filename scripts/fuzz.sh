#!/usr/bin/env bash
# One fuzzing session of one reader:  scripts/fuzz.sh <target> <seconds> [libFuzzer options...]
# Targets: the fuzz/CMakeLists.txt names (dxf, registro, ...). Builds fuzz_<target>
# with clang, libFuzzer, ASan and UBSan in build-fuzz/ (DROX_FUZZ_DIR), starts
# from the committed seeds and saved crash inputs, and keeps the corpus it grows
# in build-fuzz/corpus/<target>/ and any crash in build-fuzz/artefatos/<target>/.
# A crash found: fix it, then copy the input into fuzz/regressoes/<target>/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ]; then
  echo "uso: scripts/fuzz.sh <alvo> <segundos> [opcoes do libFuzzer...]" >&2
  exit 2
fi
alvo="$1"
segundos="$2"
shift 2
pasta="${DROX_FUZZ_DIR:-$raiz/build-fuzz}"

bash "$raiz/scripts/setup.sh" fuzz >&2
# A folder already configured with the fuzz targets (CI's one build of the
# tests and the targets) is used as it stands.
if ! grep -qs '^DROX_FUZZ:BOOL=ON$' "$pasta/CMakeCache.txt"; then
  # -O1 with line tables: quick to build, fast enough to fuzz, stacks with lines.
  CC=clang CXX=clang++ cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
    -DDROX_SANITIZE=ON -DDROX_FUZZ=ON -DDROX_TESTS=OFF >&2
fi
cmake --build "$pasta" -j "${DROX_JOBS:-$(nproc)}" --target "fuzz_$alvo" >&2

corpus="$pasta/corpus/$alvo"
artefatos="$pasta/artefatos/$alvo"
mkdir -p "$corpus" "$artefatos"
# The target's seed folders as fuzz/CMakeLists.txt names them (those that exist).
sementes=()
while IFS= read -r s; do
  if [ -n "$s" ] && [ -d "$s" ]; then sementes+=("$s"); fi
done < "$pasta/fuzz/sementes_$alvo.txt"
opcoes=(-max_total_time="$segundos" -artifact_prefix="$artefatos/" -timeout=10 -rss_limit_mb=2048
        -print_final_stats=1)
if [ -f "$raiz/fuzz/$alvo.dict" ]; then opcoes+=(-dict="$raiz/fuzz/$alvo.dict"); fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$pasta/bin/fuzz_$alvo" "${opcoes[@]}" "$@" "$corpus" "${sementes[@]}"
