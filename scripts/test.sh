#!/usr/bin/env bash
# Installs what is missing, builds Tidewall twice (Release, and with
# AddressSanitizer + UndefinedBehaviorSanitizer), runs every test of both
# builds with CTest, a short soak of every level in the sanitizer build and a
# short fuzzing pass. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-2}

scripts/install-deps.sh

run_build() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" "$@"
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" -j"$jobs" --output-on-failure
}

echo "== Release build and tests"
run_build build/release -DCMAKE_BUILD_TYPE=Release

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_build build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDEWALL_SANITIZE=ON -DTIDEWALL_BENCH=OFF

echo "== Soak (short): every level with random input in the sanitizer build"
SOAK_BUILD_DIR="$root/build/asan" JOBS="$jobs" scripts/soak.sh --short

if [ -x scripts/fuzz.sh ]; then
  echo "== Fuzzing (short)"
  scripts/fuzz.sh --short
fi
echo "== All tests passed"
