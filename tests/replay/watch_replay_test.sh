#!/bin/sh
# The windowed game watching replays under a virtual display: a replay made
# by the headless runner plays to its end without leaving its recording
# (F1 has no character, so the game waits for the next message: watching
# must not wait for the player), the player's settings and results stay as
# they were, a replay of another program, one cut short and a missing
# replay are refused with the reason in the error file, and closing the window (SDL turns
# SIGTERM into the same request) ends a long replay at once.
# Usage: watch_replay_test.sh <tidewall16> <tidewall16-headless> <data folder>.
# Exit 77 when Xvfb or the generated data is missing.
set -u
game=$1
runner=$2
data=$3
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: skipped"; exit 77; }
[ -f "$data/Level_01" ] || { echo "no generated data: skipped"; exit 77; }

dir=$(mktemp -d)
watcher= xvfb=
cleanup() {
    for p in $watcher $xvfb; do kill "$p" 2>/dev/null; done
    rm -rf "$dir"
}
trap cleanup EXIT INT TERM
fail() { echo "FAIL: $*"; for f in output TidewallError; do [ -f "$dir/play/$f" ] && { echo "$f:"; cat "$dir/play/$f"; }; done; exit 1; }

# SDL keeps memory to the end from libraries it has unloaded by then, which
# LeakSanitizer cannot tell from a leak.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$dir/data"
replays="$dir/data/tidewall/replays"
mkdir -p "$dir/play" "$replays"
for f in "$data"/*; do
    name=$(basename "$f")
    case $name in tidewall*|TidewallIn|TidewallOut|TidewallError|TidewallMenu|TidewallScores|TidewallWatch*) continue ;; esac
    [ -f "$f" ] && ln -s "$f" "$dir/play/$name"
done
cd "$dir/play" || exit 1

# One virtual display for every run.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3> "$dir/display" 2> "$dir/xvfb.err" &
xvfb=$!
i=0; while [ ! -s "$dir/display" ] && [ $i -lt 100 ]; do i=$((i + 1)); sleep 0.1; done
[ -s "$dir/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$dir/display")"

record() {  # record <replay> <script>
    printf '1\n0\n0\n0\n0\n' > TidewallIn
    printf "$2" > input.txt
    "$runner" --dir "$dir/play" --pointer 320 240 --input input.txt --record "$1" > /dev/null 2>&1 ||
        fail "the runner could not record $1"
}
watch() {  # watch [FILE]: the game's exit status in $status
    rm -f TidewallError
    "$game" --replay "$@" > output 2>&1
    status=$?
}

record "$replays/short.twr" '1 move 220 261\n10 key Space\n15 press\n40 release\n50 key F1\n60 key F1\n70 key g\n75 key 2\n120 key q\n'
record "$replays/long.twr" '1 move 300 250\n20 press\n1500 key q\n'
touch -d '2 minutes ago' "$replays/long.twr"
printf '3\n120\n1\n0\n0\n' > TidewallIn
printf '1\r\n3\r\n150\r\n120\r\n' > TidewallOut
cp TidewallIn in.before
cp TidewallOut out.before

# The newest replay, played to its end.
watch
[ $status -eq 0 ] || fail "the newest replay did not play to its end (status $status)"
[ -f TidewallError ] && fail "a replay played to its end left an error"
cmp -s TidewallIn in.before || fail "watching changed TidewallIn"
cmp -s TidewallOut out.before || fail "watching changed TidewallOut"
[ -e TidewallWatchIn ] || [ -e TidewallWatchOut ] && fail "watching left its own files behind"

# Closing the window ends a long replay at once, as a stop, not a failure.
"$game" --replay "$replays/long.twr" > output 2>&1 &
watcher=$!
sleep 4
kill -0 "$watcher" 2>/dev/null || fail "the long replay ended before its window was closed"
kill -TERM "$watcher"
i=0
while kill -0 "$watcher" 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "the long replay did not end when its window was closed"
    sleep 0.1
done
wait "$watcher"
status=$?
watcher=
[ $status -eq 0 ] || fail "a replay stopped by the player ended with status $status"
[ -f TidewallError ] && fail "a replay stopped by the player left an error"

# A replay of another program is refused, with the reason for the menu.
cp "$replays/short.twr" other.twr
printf 'X' | dd of=other.twr bs=1 seek=8 conv=notrunc 2>/dev/null
watch "$dir/play/other.twr"
[ $status -eq 1 ] || fail "a replay of another program was not refused (status $status)"
grep -q '^other.twr: recorded by "Xidewall simulation' TidewallError ||
    fail "the refusal (by the replay's file name) is not in the error file"
cmp -s TidewallIn in.before || fail "a refused replay changed TidewallIn"

# A replay cut short stops where it breaks off, and says so.
head -c 3000 "$replays/short.twr" > cut.twr
watch "$dir/play/cut.twr"
[ $status -eq 1 ] || fail "a replay cut short did not say so (status $status)"
grep -q '^cut.twr: the recording breaks off in pass' TidewallError ||
    fail "the error file does not say where the replay broke off"
cmp -s TidewallOut out.before || fail "a replay cut short changed TidewallOut"

# No replay at all.
rm -f "$replays"/*.twr
watch
[ $status -eq 1 ] || fail "watching without a replay did not fail (status $status)"
grep -qx 'no replay recorded yet' TidewallError || fail "no reason given for a missing replay"
echo "watching replays: all passed"
