#!/usr/bin/env bash
# Benchmarks Tidewall's frame: builds the Release runner and the data set if
# needed (in build/release, or BUILD_DIR), plays each benchmark scene of
# scripts/bench with the headless runner (tidewall16, 640 x 480) and prints
# per scene the median and 95th-percentile time of a pass, the instructions
# per pass (callgrind, when valgrind is installed), the pixels drawn per pass
# and the overdraw (pixels drawn / 307,200), and the floor measured in the
# same run: clear the view, write every pixel once, copy it to the screen,
# with each scene's ratio to it. Then start-up: processor time and
# instructions up to the first pass.
#
# Numbers come from one run; the machine may be shared and noisy, so the
# ratios (and the instruction counts) are what count.
#
#   scripts/bench.sh [--no-callgrind] [SCENE...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-build/release}
jobs=${JOBS:-2}

# name, first measured pass, passes measured
all_scenes=("beach 5 60" "fleet 5 60" "battle 900 200")

callgrind=1
wanted=()
for arg in "$@"; do
  case $arg in
    --no-callgrind) callgrind=0 ;;
    -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "error: unknown option $arg" >&2; exit 2 ;;
    *) wanted+=("$arg") ;;
  esac
done
if [ $callgrind = 1 ] && ! command -v valgrind >/dev/null; then
  callgrind=0
  no_valgrind=1
fi

scenes=()
for scene in "${all_scenes[@]}"; do
  name=${scene%% *}
  if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $name "* ]]; then scenes+=("$scene"); fi
done
if [ ${#scenes[@]} -eq 0 ]; then
  echo "error: no such scene (scenes: beach fleet battle)" >&2
  exit 2
fi

echo "== Building the Release runner and the data set in $build" >&2
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$jobs" --target tidewall16-headless tidewall_data >/dev/null
runner=$root/$build/tidewall/tidewall16-headless

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$work/game
mkdir "$game"
for file in "$root/$build"/tidewall/*; do
  name=$(basename "$file")
  case $name in tidewall*|TidewallIn|TidewallOut) continue ;; esac
  ln -s "$file" "$game/$name"
done
# Level 60, no score, the 640 x 480 view, no joystick, pitch not inverted.
printf '60\n0\n0\n0\n0\n' >"$game/TidewallIn"

# value NAME FILE: the number after "NAME " in the runner's --bench output.
value() { awk -v k="$1" '$1 == k { print $2 }' "$2"; }
# instructions FILE: the total of a callgrind dump.
instructions() { awk '$1 == "summary:" { print $2 }' "$1"; }

rows=()
startup_ms="" startup_ir=""
for scene in "${scenes[@]}"; do
  read -r name from passes <<<"$scene"
  echo "== Scene $name: passes $from to $((from + passes - 1))" >&2
  args=(--dir "$game" --frames $((from + passes)) --bench-from "$from" --input "$root/scripts/bench/$name.txt")
  "$runner" "${args[@]}" >"$work/$name.txt"
  measured=$(value measured_passes "$work/$name.txt")
  if [ "$measured" != "$passes" ]; then
    echo "error: scene $name measured $measured passes instead of $passes (the game ended early?)" >&2
    exit 1
  fi
  median=$(value median_ms "$work/$name.txt")
  p95=$(value p95_ms "$work/$name.txt")
  floor=$(value floor_median_ms "$work/$name.txt")
  pixels=$(value pixels_per_pass "$work/$name.txt")
  [ -z "$startup_ms" ] && startup_ms=$(value startup_cpu_ms "$work/$name.txt")
  ir="" floor_ir=""
  if [ $callgrind = 1 ]; then
    echo "   under callgrind" >&2
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.$name" "$runner" "${args[@]}" \
      >/dev/null 2>"$work/cg.$name.log"
    # Dumps: 1 start-up, 2 the measured passes, 3 the floor passes.
    ir=$(instructions "$work/cg.$name.2")
    floor_ir=$(instructions "$work/cg.$name.3")
    floor_passes=$(value floor_passes "$work/$name.txt")
    ir=$(awk -v a="$ir" -v n="$passes" 'BEGIN { printf "%.0f", a / n }')
    floor_ir=$(awk -v a="$floor_ir" -v n="$floor_passes" 'BEGIN { printf "%.0f", a / n }')
    [ -z "$startup_ir" ] && startup_ir=$(instructions "$work/cg.$name.1")
  fi
  rows+=("$name $passes $median $p95 $floor $pixels ${ir:--} ${floor_ir:--}")
done

echo
echo "Tidewall frame benchmark: tidewall16 (RGB565), 640 x 480 view, level 60, $build"
printf '%-7s %6s %9s %8s %9s %7s %8s %8s %7s %9s %8s\n' \
  scene passes median_ms p95_ms floor_ms time_x Minstr floor_M instr_x pixels overdraw
for row in "${rows[@]}"; do
  read -r name passes median p95 floor pixels ir floor_ir <<<"$row"
  awk -v name="$name" -v passes="$passes" -v median="$median" -v p95="$p95" -v floor="$floor" \
      -v pixels="$pixels" -v ir="$ir" -v fir="$floor_ir" 'BEGIN {
    ratio = floor > 0 ? sprintf("%.1f", median / floor) : "-"
    if (ir == "-") { m = "-"; fm = "-"; iratio = "-" }
    else { m = sprintf("%.2f", ir / 1e6); fm = sprintf("%.3f", fir / 1e6); iratio = sprintf("%.1f", ir / fir) }
    printf "%-7s %6d %9.3f %8.3f %9.3f %7s %8s %8s %7s %9d %8.2f\n",
      name, passes, median, p95, floor, ratio, m, fm, iratio, pixels, pixels / 307200
  }'
done
echo
echo "Start-up to the first pass: ${startup_ms} ms of processor time$(
  [ -n "$startup_ir" ] && awk -v a="$startup_ir" 'BEGIN { printf ", %.1f M instructions", a / 1e6 }')"
echo "Times are medians and 95th percentiles of one run; time_x: the scene's median over the floor's."
if [ $callgrind = 1 ]; then
  echo "Minstr, floor_M: millions of instructions per pass under callgrind; instr_x: their ratio."
elif [ -n "${no_valgrind:-}" ]; then
  echo "valgrind is not installed: no instruction counts (apt-get install valgrind)."
else
  echo "Instruction counts left out (--no-callgrind)."
fi
echo "pixels: pixels drawn per pass (every span the fill routines walked, depth test passed or not, of the"
echo "kept backdrop the pixels written, and the view clears); overdraw = pixels / 307,200."
