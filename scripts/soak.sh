#!/usr/bin/env bash
# Soak: plays every generated level with random but seeded input (turning,
# firing every weapon, missiles, air support, pauses, view-size changes and
# the other key commands, the joystick) in the AddressSanitizer +
# UndefinedBehaviorSanitizer build, and checks the game state after every
# pass (--check of the headless runner). Fails on any sanitizer report, any
# crash or hang, any output on standard error, or a state the game must never
# reach.
#
#   scripts/soak.sh --short          every level once, 400 passes (what
#                                    scripts/test.sh runs)
#   scripts/soak.sh --long [SEEDS]   every level with SEEDS seeds (default 4),
#                                    6000 passes each
#
# Odd and even runs alternate between the RGB565 and the RGB555 runner. Each
# run starts its level from a settings file of its own (score, view size,
# mouse or joystick, pitch inversion) and its own pointer, all drawn from the
# seed, so a failure is reproduced by the command the script prints.
#
# SOAK_BUILD_DIR sets the build folder (default build/asan, configured as
# scripts/test.sh does when it is missing), SOAK_PASSES the passes per run,
# SOAK_FIRST_SEED the first seed (default 1), SOAK_LEVELS the levels as
# "FIRST LAST" (default "1 60"), JOBS the runs at a time (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${SOAK_BUILD_DIR:-$root/build/asan}
mode=${1:---short}
case "$mode" in
  --short) seeds=1; passes=${SOAK_PASSES:-400}; limit=300 ;;
  --long) seeds=${2:-4}; passes=${SOAK_PASSES:-6000}; limit=1800 ;;
  *) echo "usage: $0 --short | --long [SEEDS]" >&2; exit 2 ;;
esac
firstSeed=${SOAK_FIRST_SEED:-1}
read -r firstLevel lastLevel <<<"${SOAK_LEVELS:-1 60}"
jobs=${JOBS:-2}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDEWALL_SANITIZE=ON -DTIDEWALL_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$jobs" --target tidewall16-headless tidewall15-headless tidewall_data >/dev/null
data=$build/tidewall

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

work=$(mktemp -d "${TMPDIR:-/tmp}/tidewall-soak-XXXXXX")
keep=0
trap '[ "$keep" = 1 ] || rm -rf "$work"' EXIT

# One run: level $1 with seed $2. Writes $work/<level>-<seed>.result: "ok
# PASSES LEVEL-REACHED GAME-STATE SECONDS" or "FAIL <reason>".
soakRun() {
  local level=$1 seed=$2
  local name=$level-$seed
  local dir=$work/$name
  mkdir -p "$dir"
  local f
  for f in "$data"/*; do
    case ${f##*/} in tidewall*|TidewallIn|TidewallOut) continue ;; esac
    [ -f "$f" ] && ln -s "$f" "$dir/${f##*/}"
  done
  # Everything else the run depends on comes from the seed and the level.
  local mix=$(( (seed * 2654435761 + level * 40503) % 4294967296 ))
  local bits=16
  [ $(( (seed + level) % 2 )) = 0 ] || bits=15
  local score=$(( (mix >> 3) % 5000 ))
  local viewSize=$(( (mix >> 7) % 3 ))
  local joystick=$(( (mix >> 11) % 4 == 0 ? 1 : 0 ))
  local invert=$(( (mix >> 13) % 2 ))
  local pointerX=$(( (mix >> 17) % 640 ))
  printf '%d\n%d\n%d\n%d\n%d\n' "$level" "$score" "$viewSize" "$joystick" "$invert" >"$dir/TidewallIn"
  local command=("$build/tidewall/tidewall$bits-headless" --dir "$dir" --pointer "$pointerX" 240
                 --random-input "$mix" --frames "$passes" --check --bench --floor-passes 0
                 --trace "$dir/trace.txt")
  printf '%q ' "${command[@]}" >"$dir/command"
  local status=0
  timeout "$limit" "${command[@]}" >"$dir/stdout" 2>"$dir/stderr" || status=$?
  local why=""
  if [ "$status" = 124 ]; then why="no end within $limit seconds"
  elif [ "$status" = 4 ]; then why="broken state"
  elif [ "$status" != 0 ]; then why="exit status $status"
  elif [ -s "$dir/stderr" ]; then why="output on standard error"
  fi
  if [ -n "$why" ]; then
    echo "FAIL $why" >"$work/$name.result"
    return
  fi
  local ran seconds last
  ran=$(sed -n 's/^passes //p' "$dir/stdout")
  seconds=$(sed -n 's/^seconds //p' "$dir/stdout")
  last=$(tail -n 1 "$dir/trace.txt")
  # Trace columns: frame gameState levelNumber ...
  echo "ok $ran $(echo "$last" | cut -d' ' -f3) $(echo "$last" | cut -d' ' -f2) $seconds" >"$work/$name.result"
  rm -rf "$dir"
}

runs=()
for (( seed = firstSeed; seed < firstSeed + seeds; ++seed )); do
  for (( level = firstLevel; level <= lastLevel; ++level )); do runs+=("$level $seed"); done
done
echo "soak: ${#runs[@]} runs of $passes passes (levels $firstLevel to $lastLevel, seeds $firstSeed to $((firstSeed + seeds - 1))) in $build"
start=$SECONDS
running=0
for run in "${runs[@]}"; do
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  # shellcheck disable=SC2086
  soakRun $run &
  running=$((running + 1))
  if grep -qs '^FAIL' "$work"/*.result; then break; fi
done
wait

failed=0 total=0 lost=0 advanced=0 cpu=0
for run in "${runs[@]}"; do
  read -r level seed <<<"$run"
  result=$work/$level-$seed.result
  [ -f "$result" ] || continue
  read -r verdict rest <"$result"
  if [ "$verdict" != ok ]; then
    failed=$((failed + 1))
    dir=$work/$level-$seed
    echo "level $level, seed $seed: $rest" >&2
    echo "  reproduce: $(cat "$dir/command")" >&2
    echo "  settings: $(tr '\n' ' ' <"$dir/TidewallIn")" >&2
    head -c 4000 "$dir/stderr" >&2
    continue
  fi
  read -r ran reached state seconds <<<"$rest"
  total=$((total + ran))
  [ "$state" = 0 ] && lost=$((lost + 1))
  [ "$reached" -gt "$level" ] && advanced=$((advanced + 1))
  cpu=$(awk -v a="$cpu" -v b="$seconds" 'BEGIN { printf "%.1f", a + b }')
done
if [ "$failed" -gt 0 ]; then
  keep=1
  echo "soak: $failed run(s) failed; their folders are kept in $work" >&2
  exit 1
fi
echo "soak: clean: ${#runs[@]} runs, $total passes ($cpu s in the runners, $((SECONDS - start)) s in all);" \
     "$lost games lost, $advanced runs went on to a later level"
