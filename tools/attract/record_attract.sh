#!/bin/sh
# Records the short game the menu plays behind its title: the headless
# runner plays attract.input from attract.settings on the generated data, in
# a folder of its own so that the data folder's settings and results stay
# as they are, and the replay goes to OUTPUT.
# Usage: record_attract.sh RUNNER DATA_FOLDER INPUT SETTINGS OUTPUT
set -eu
runner=$1
data=$2
input=$3
settings=$4
output=$5
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for file in "$data"/*; do
    case $(basename "$file") in
    tidewall*|TidewallIn|TidewallOut|TidewallError|TidewallMenu|TidewallScores|TidewallWatch*|TidewallAttract*|*.twr) ;;
    *) [ -f "$file" ] && ln -s "$file" "$folder/" ;;
    esac
done
cp "$settings" "$folder/TidewallIn"
"$runner" --dir "$folder" --pointer 320 240 --input "$input" --frames 300 --record "$output.part" >/dev/null
mv "$output.part" "$output"
