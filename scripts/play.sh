#!/usr/bin/env bash
# Installs what is missing, builds Tidewall (Release) with its data, and
# starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"${JOBS:-2}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "error: no display found (DISPLAY is not set): Tidewall needs a graphical desktop to open its window" >&2
  exit 1
fi
cd build/release/tidewall
[ -f TidewallIn ] || printf '1 0 0 0 0\n' > TidewallIn
exec ./tidewall16
