#!/usr/bin/env bash
# Installs what is missing, builds the game, its data and the menu (Release,
# without tests or benchmarks, in build/play) and starts the launcher: menu,
# game, menu again, until the player quits.
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a desktop there is nothing to play on: say so before building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "error: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Tidewall needs a graphical desktop to open its window" >&2
  exit 1
fi

echo "== Checking the packages the game needs"
scripts/install-deps.sh --play
echo "== Building the game and its data in build/play (the first build takes a few minutes)"
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DTIDEWALL_TESTS=OFF -DTIDEWALL_BENCH=OFF >/dev/null
cmake --build build/play -j"${JOBS:-2}"
echo "== Starting Tidewall"

# The launcher starts the menu beside it and the games in build/play/tidewall.
exec build/play/launcher
