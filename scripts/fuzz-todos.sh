#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, ASan, UBSan) and runs each
# for a few seconds from its seeds:  scripts/fuzz-todos.sh [seconds, default 10]
# CI runs it, so a target that no longer builds, or that crashes on its seeds
# or soon after, fails the run instead of the next person who fuzzes.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-10}"
mapfile -t alvos < <(sed -n 's/^drox_alvo_fuzz(\([a-z]*\) .*/\1/p' "$raiz/fuzz/CMakeLists.txt")
if [ ${#alvos[@]} -eq 0 ]; then
  echo "nenhum alvo de fuzzing em fuzz/CMakeLists.txt" >&2
  exit 1
fi
pasta="${DROX_FUZZ_DIR:-$raiz/build-fuzz}"
mkdir -p "$pasta"
for alvo in "${alvos[@]}"; do
  echo "== fuzz_$alvo: $segundos s"
  registro="$pasta/fuzz-$alvo.log"
  # The build's and libFuzzer's reports go to the log; its end says what happened.
  if ! bash "$raiz/scripts/fuzz.sh" "$alvo" "$segundos" >"$registro" 2>&1; then
    tail -n 60 "$registro" >&2
    echo "fuzz_$alvo falhou" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)' "$registro" | tail -n 3 || true
done
echo "${#alvos[@]} alvos de fuzzing compilados e executados"
