#!/usr/bin/env bash
# Builds the program and starts it; without a display it runs under Xvfb.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
pasta="$(DROX_TESTS=OFF bash "$raiz/scripts/build.sh" | tail -n 1)"
programa="$pasta/bin/drox2002"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$programa" "$@"
fi
exec "$programa" "$@"
