#!/usr/bin/env bash
# Installs what the benchmarks and the review pictures need beyond the normal
# set-up: GDAL's ogrinfo (the peer reader of the DXF benchmark) and matplotlib
# (ezdxf's drawing add-on renders an exported plan to a picture).
set -euo pipefail
PACKAGES=(gdal-bin python3-matplotlib)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
