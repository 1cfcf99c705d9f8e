#!/usr/bin/env bash
# Records the golden replays the tests play back (tests/replay/goldens) with
# both runners of the Release build, on the generated data. Run it only on
# purpose: when a change makes the same input play differently, or the
# generated data changes. Say why in the commit that updates the goldens.
#
# Each golden NAME has NAME.settings ("TidewallIn"), NAME.input (the runner's
# input script) and optionally NAME.Level_NN files that replace generated
# levels; this writes NAME16.twr, NAME15.twr and NAME.results (the results
# file the game ends with).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-$root/build/release}
goldens=$root/tests/replay/goldens

if [ ! -x "$build/tidewall/tidewall16-headless" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"${JOBS:-2}" --target tidewall16-headless tidewall15-headless tidewall_data >/dev/null

for settings in "$goldens"/*.settings; do
  name=$(basename "$settings" .settings)
  for bits in 16 15; do
    folder=$(mktemp -d)
    for file in "$build"/tidewall/*; do
      case $(basename "$file") in tidewall*|TidewallIn|TidewallOut|TidewallMenu|TidewallScores) ;;
        *) ln -s "$file" "$folder/" ;;
      esac
    done
    for level in "$goldens/$name".Level_*; do
      [ -e "$level" ] || continue
      target=$folder/${level##*.}
      rm -f "$target"
      cp "$level" "$target"
    done
    cp "$settings" "$folder/TidewallIn"
    "$build/tidewall/tidewall$bits-headless" --dir "$folder" --pointer 320 240 --input "$goldens/$name.input" \
      --record "$goldens/$name$bits.twr" --frames 20000
    if [ "$bits" = 16 ]; then
      cp "$folder/TidewallOut" "$goldens/$name.results"
    elif ! cmp -s "$folder/TidewallOut" "$goldens/$name.results"; then
      echo "record-goldens: $name ends differently in the two pixel layouts" >&2
      exit 1
    fi
    rm -rf "$folder"
    echo "recorded $name$bits.twr ($(stat -c %s "$goldens/$name$bits.twr") bytes)"
  done
done
