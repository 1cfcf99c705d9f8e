#!/usr/bin/env bash
# Fuzzes every file format the programs read with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer: the game's model file,
# level file, shape data and settings file, its replays, and the menu's own
# options and best-scores files. Builds with clang in its own folder.
#
#   scripts/fuzz.sh --short           fixed number of runs per target, from
#                                     the seeds only (what scripts/test.sh runs)
#   scripts/fuzz.sh --long [SECONDS]  each target for SECONDS (default 600),
#                                     growing a corpus kept in the build folder
#   scripts/fuzz.sh --long 3600 model_file   one target only
#   scripts/fuzz.sh --runs 1000000 [TARGET...]  a fixed number of runs per
#                                     target, growing the corpus
#
# FUZZ_BUILD_DIR sets the build folder (default build/fuzz), FUZZ_RUNS the
# runs per target of --short (default 10000), JOBS the build's parallel jobs,
# FUZZ_NO_BUILD=1 skips the build (a run started apart from its build).
# A crash, hang, leak or sanitizer report stops with a non-zero status and
# leaves the input in the build folder (crash-*, timeout-*, leak-*).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
mode=${1:---short}
seconds=600
if [ "$mode" = "--long" ] && [ $# -ge 2 ]; then seconds=$2; fi
all=(model_file level_file shape_data settings_file replay_file menu_options score_table)
runs=${FUZZ_RUNS:-10000}
if [ "$mode" = "--runs" ] && [ $# -ge 2 ]; then runs=$2; fi
case "$mode" in
  --short) targets=("${all[@]}") ;;
  --long|--runs) targets=("${@:3}"); [ ${#targets[@]} -gt 0 ] || targets=("${all[@]}") ;;
  *) echo "usage: $0 --short | --long [SECONDS] [TARGET...] | --runs N [TARGET...]" >&2; exit 2 ;;
esac

if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTIDEWALL_FUZZ=ON -DTIDEWALL_SDL=OFF -DTIDEWALL_BENCH=OFF >/dev/null
  cmake --build "$build" -j"${JOBS:-2}" --target "${targets[@]/#/fuzz_}" >/dev/null
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  # The readers' own warnings about bad lines would fill the log: the
  # target's standard error is closed (libFuzzer and the sanitizers keep
  # writing theirs).
  args=(-seed=1 -max_len=8192 -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2
        "-dict=$root/tests/fuzz/$target.dict" "-artifact_prefix=$build/$target-")
  if [ "$mode" = "--short" ]; then
    rm -rf "$corpus"
    args+=("-runs=$runs")
  elif [ "$mode" = "--runs" ]; then
    args+=("-runs=$runs")
  else
    args+=("-max_total_time=$seconds")
  fi
  mkdir -p "$corpus"
  echo "fuzz_$target: ${args[*]: -1}"
  "$build/tests/fuzz/fuzz_$target" "${args[@]}" "$corpus" "$root/tests/fuzz/seeds/$target" 2>"$build/$target.log" || {
    tail -n 40 "$build/$target.log" >&2
    echo "fuzz_$target failed; log in $build/$target.log" >&2
    exit 1
  }
  grep -E "^(Done|#[0-9]+ +DONE)" "$build/$target.log" | tail -n 1 || true
done
