#!/usr/bin/env bash
# Installs the Debian packages Tidewall needs, when they are missing. Runs
# apt-get as root, or through sudo.
#
#   scripts/install-deps.sh          everything: the game, the tests, the
#                                    benchmarks and the clang fuzzing pass
#   scripts/install-deps.sh --play   only what building and playing the game needs
set -euo pipefail

# The game, its data generator and the menu: compilers, SDL2 with its mixer
# and font libraries, libpng, and the font the menu and HUD text use.
play_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
  fonts-dejavu-core
)
# The tests and benchmarks, the virtual display the window tests run on (with
# a window manager, and xdotool, xwd and xprop to drive and look at the
# windows), and clang with its runtimes (libFuzzer and the sanitizers come in
# libclang-rt-dev, which Debian only recommends with clang).
test_packages=(
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox xdotool x11-apps x11-utils
)

case "${1:-}" in
  "") packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  --play) packages=("${play_packages[@]}") ;;
  *) echo "usage: $0 [--play]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
