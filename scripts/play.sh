#!/usr/bin/env bash
# Installs what is missing, builds Tidewall (Release) with its data, and
# starts the launcher: menu, game, menu again, until the player quits.
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a desktop there is nothing to play on: say so before building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "error: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Tidewall needs a graphical desktop to open its window" >&2
  exit 1
fi

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"${JOBS:-2}"

# The launcher starts the menu beside it and the games in build/release/tidewall.
exec build/release/launcher
