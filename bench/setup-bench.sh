#!/usr/bin/env bash
# Installs the peer reader the DXF benchmark compares against (GDAL's ogrinfo).
# Only the benchmark needs it, so the normal set-up leaves it out.
set -euo pipefail
if command -v ogrinfo >/dev/null 2>&1; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends gdal-bin
